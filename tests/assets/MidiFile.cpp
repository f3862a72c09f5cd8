/*
 * Reads a Standard MIDI File and records the facts the tests check: length in seconds, notes,
 * program changes, bar length and channels. read walks the header and then each MTrk chunk with a
 * Reader bounded to that chunk. It tracks running status and pairs note-ons with note-offs by
 * channel and pitch. It collects tempo events from all tracks into one map and converts ticks to
 * seconds only after every track is read. Any structural fault throws inside read and becomes
 * error_. withNotesOf reuses the velocity offsets recorded while reading.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Reader is a cursor over [begin, end) of a byte vector it only references, so that vector must
// outlive it. Every read past end throws, which aborts read.
class Reader {
public:
    Reader(const std::vector<unsigned char>& data, size_t begin, size_t end) : d_(data), at_(begin), end_(end) {}
    bool atEnd() const { return at_ >= end_; }
    size_t position() const { return at_; }
    unsigned char byte() {
        if (at_ >= end_) throw std::runtime_error("event runs past the end of its track");
        return d_[at_++];
    }
    unsigned char peek() const {
        if (at_ >= end_) throw std::runtime_error("event runs past the end of its track");
        return d_[at_];
    }
    // Each byte carries 7 bits, high first, and a set top bit means more bytes follow: 0x81 0x00
    // gives 128.
    uint32_t quantity() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned char b = byte();
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        throw std::runtime_error("variable-length quantity longer than four bytes");
    }
    void skip(uint32_t count) {
        // The count is compared with what remains, so at_ + count cannot overflow.
        if (count > end_ - at_) throw std::runtime_error("data runs past the end of its track");
        at_ += count;
    }

private:
    const std::vector<unsigned char>& d_;
    size_t at_;
    size_t end_;
};

uint32_t be32(const std::vector<unsigned char>& d, size_t at) {
    // Big-endian. The caller must already know that at + 3 is inside d.
    return static_cast<uint32_t>(d[at]) << 24 | d[at + 1] << 16 | d[at + 2] << 8 | d[at + 3];
}

}  // namespace

MidiFile MidiFile::read(const std::string& path) {
    MidiFile midi;
    std::ifstream in(path, std::ios::binary);
    midi.bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::vector<unsigned char>& d = midi.bytes_;
    // A missing file reads as no bytes and fails the header check.
    try {
        if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd" || be32(d, 4) != 6)
            throw std::runtime_error("no MThd header");
        const int format = d[8] << 8 | d[9];
        const int tracks = d[10] << 8 | d[11];
        const int division = d[12] << 8 | d[13];
        // A set top bit in division means SMPTE timing, which is rejected; only ticks per quarter
        // are accepted.
        if (format > 2 || tracks < 1 || division <= 0 || division & 0x8000)
            throw std::runtime_error("unsupported header");
        // The SMF default of 500000 microseconds per quarter applies until the first tempo event.
        std::map<uint64_t, uint32_t> tempoAt{{0, 500000}};
        bool metered = false;
        midi.barTicks_ = 4 * static_cast<uint64_t>(division);
        uint64_t lastTick = 0;
        std::set<uint64_t> voiceChangeTicks;
        size_t at = 14;
        for (int t = 0; t < tracks; ++t) {
            if (at + 8 > d.size() || std::string(d.begin() + at, d.begin() + at + 4) != "MTrk")
                throw std::runtime_error("missing MTrk chunk");
            const size_t end = at + 8 + be32(d, at + 4);
            if (end > d.size()) throw std::runtime_error("track runs past the end of the file");
            Reader r(d, at + 8, end);
            uint64_t tick = 0;
            unsigned char status = 0;
            bool ended = false;
            // Notes of the same channel and pitch that overlap are closed oldest first.
            std::map<std::pair<int, int>, std::vector<uint64_t>> sounding;  // the starts of the notes on
            while (!r.atEnd()) {
                if (ended) throw std::runtime_error("events after End of Track");
                // Delta times add up within one track, and each track starts again at tick 0.
                tick += r.quantity();
                // A byte with its top bit clear is data under the previous status. After a meta or
                // sysex event the status is 0, so running status there throws.
                if (r.peek() & 0x80) status = r.byte();
                if (!status) throw std::runtime_error("running status with no status");
                if (status == 0xFF) {
                    const unsigned char type = r.byte();
                    const uint32_t length = r.quantity();
                    const size_t data = r.position();
                    r.skip(length);
                    if (type == 0x51 && length == 3)
                        tempoAt[tick] = static_cast<uint32_t>(d[data]) << 16 | d[data + 1] << 8 | d[data + 2];
                    if (type == 0x58 && length == 4 && !metered) {
                        // The numerator times four quarters, shifted by the power-of-two
                        // denominator: 6/8 at division 480 gives 6·4·480 >> 3 = 1440 ticks.
                        midi.barTicks_ = (static_cast<uint64_t>(d[data]) * 4 * division) >> d[data + 1];
                        metered = true;
                    }
                    ended = type == 0x2F;
                    status = 0;
                } else if (status == 0xF0 || status == 0xF7) {
                    r.skip(r.quantity());
                    status = 0;
                } else {
                    const int kind = status & 0xF0, channel = status & 0x0F;
                    const unsigned char first = r.byte();
                    // Program change and channel pressure carry one data byte; the other channel
                    // messages carry two.
                    const unsigned char second = (kind == 0xC0 || kind == 0xD0) ? 0 : r.byte();
                    if ((first | second) & 0x80) throw std::runtime_error("data byte above 127");
                    if (kind == 0x90 && second > 0) {
                        sounding[{channel, first}].push_back(tick);
                        midi.channelsWithNotes_.insert(channel);
                        // The velocity byte was the last one read, so its offset is position() -
                        // 1.
                        midi.noteOnVelocities_.emplace_back(r.position() - 1, channel);
                    } else if (kind == 0x80 || kind == 0x90) {
                        std::vector<uint64_t>& starts = sounding[{channel, first}];
                        if (starts.empty()) throw std::runtime_error("note off without its note on");
                        midi.notes_.push_back({channel, first, starts.front(), tick});
                        starts.erase(starts.begin());
                    } else if (kind == 0xC0) {
                        midi.channelsWithPrograms_.insert(channel);
                        midi.programChanges_.push_back({channel, tick});
                        // Programs at tick 0 set the first voices. The set merges changes on
                        // several channels at one tick.
                        if (tick > 0) voiceChangeTicks.insert(tick);
                    }
                }
            }
            if (!ended) throw std::runtime_error("track without End of Track");
            // Unclosed note-ons are counted, not treated as an error.
            for (const auto& [note, starts] : sounding) midi.notesLeftSounding_ += static_cast<int>(starts.size());
            // The length is the longest track's last tick, including its End of Track delta.
            lastTick = std::max(lastTick, tick);
            at = end;
        }
        const auto secondsAt = [&](uint64_t at) {
            double seconds = 0;
            for (auto it = tempoAt.begin(); it != tempoAt.end() && it->first < at; ++it) {
                const auto next = std::next(it);
                const uint64_t until = next == tempoAt.end() ? at : std::min(next->first, at);
                // Each segment is ticks divided by division, in quarters, times microseconds per
                // quarter. At division 480 and the default tempo, tick 960 is 1 second.
                seconds += static_cast<double>(until - it->first) / division * it->second / 1e6;
            }
            return seconds;
        };
        midi.seconds_ = secondsAt(lastTick);
        for (uint64_t tick : voiceChangeTicks) midi.voiceChanges_.push_back(secondsAt(tick));
    } catch (const std::exception& e) {
        // Fields filled before the fault keep their values. valid() turns false.
        midi.error_ = e.what();
    }
    return midi;
}

std::vector<unsigned char> MidiFile::withNotesOf(const std::set<int>& channels) const {
    // Only note-on velocities change, so tempo, programs and length stay as in the file.
    std::vector<unsigned char> bytes = bytes_;
    for (const auto& [at, channel] : noteOnVelocities_) {
        if (!channels.contains(channel)) bytes[at] = 0;  // a note-on at velocity 0 is a note-off
    }
    return bytes;
}
