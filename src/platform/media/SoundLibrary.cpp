#include "platform/media/SoundLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QPointer>
#include <thread>
#include <utility>
#include <vector>

#include "platform/AfterFirstPicture.h"
#include "platform/Log.h"
#include "platform/Program.h"

// Defined only where the library is linked in.
#pragma weak zerla_sound_entry

namespace platform {

namespace {

enum class State { NotStarted, Loading, Loaded };

// All of this belongs to the window's thread; the loader hands its result over as an event.
State state = State::NotStarted;
const SoundEntry* entry = nullptr;
std::vector<std::pair<QPointer<QObject>, std::function<void(const SoundEntry*)>>> waiting;
std::thread loader;

// On the loader's thread.
const SoundEntry* loadFromProgramFolder() {
    const std::string path = Program::folderOfExecutable("/proc/self/exe") + "/" + SoundLibrary::kFileName;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        qCWarning(zerlaLog) << "The sound library cannot be loaded, playing muted:" << dlerror();
        return nullptr;
    }
    const auto entryOf = reinterpret_cast<const SoundEntry* (*)()>(dlsym(library, "zerla_sound_entry"));
    if (entryOf == nullptr) {
        qCWarning(zerlaLog) << "The sound library" << path.c_str() << "is not the game's, playing muted";
        return nullptr;
    }
    const SoundEntry* loaded = entryOf();
    loaded->start();
    return loaded;
}

void loaded(const SoundEntry* result) {
    state = State::Loaded;
    entry = result;
    auto calls = std::exchange(waiting, {});
    for (auto& [owner, ready] : calls)
        if (owner) ready(entry);
}

// The application's end waits for a load under way: the loader hands its result to the application.
void joinLoader() {
    if (loader.joinable()) loader.join();
}

}  // namespace

void SoundLibrary::load() {
    if (state != State::NotStarted) return;
    if (zerla_sound_entry != nullptr) {
        state = State::Loaded;
        entry = zerla_sound_entry();
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        loaded(loadFromProgramFolder());
        return;
    }
    state = State::Loading;
    qAddPostRoutine(joinLoader);
    // Nothing is heard before the table shows, and loading beside its start would slow that start.
    AfterFirstPicture::run([app] {
        loader = std::thread([app] {
            const SoundEntry* result = loadFromProgramFolder();
            QMetaObject::invokeMethod(
                app, [result] { loaded(result); }, Qt::QueuedConnection);
        });
    });
}

void SoundLibrary::whenLoaded(QObject* owner, std::function<void(const SoundEntry*)> ready) {
    load();
    if (state == State::Loaded) {
        ready(entry);
        return;
    }
    waiting.emplace_back(owner, std::move(ready));
}

}  // namespace platform
