#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A Standard MIDI File checked as a sequencer reads it: header, track chunks, every event with
// running status, the tempo map, and each note switched on and off again.
class MidiFile {
public:
    struct Note {
        int channel;
        int pitch;
        uint64_t start;  // ticks
        uint64_t end;
    };
    struct ProgramChange {
        int channel;
        uint64_t tick;
    };

    static MidiFile read(const std::string& path);

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    double seconds() const { return seconds_; }
    const std::set<int>& channelsWithNotes() const { return channelsWithNotes_; }
    const std::set<int>& channelsWithPrograms() const { return channelsWithPrograms_; }
    int notesLeftSounding() const { return notesLeftSounding_; }
    // Seconds from the start at which a channel takes another voice, after the voices set at the start.
    const std::vector<double>& voiceChanges() const { return voiceChanges_; }
    // Every note, as it ends, and every program change, as it comes.
    const std::vector<Note>& notes() const { return notes_; }
    const std::vector<ProgramChange>& programChanges() const { return programChanges_; }
    // The length of a bar in ticks, by the first time signature (4/4 without one).
    uint64_t barTicks() const { return barTicks_; }
    // The file with the notes of every other channel struck silently: the part of `channels` alone.
    std::vector<unsigned char> withNotesOf(const std::set<int>& channels) const;

private:
    std::string error_;
    double seconds_ = 0;
    std::set<int> channelsWithNotes_;
    std::set<int> channelsWithPrograms_;
    int notesLeftSounding_ = 0;
    std::vector<double> voiceChanges_;
    std::vector<Note> notes_;
    std::vector<ProgramChange> programChanges_;
    uint64_t barTicks_ = 0;
    std::vector<unsigned char> bytes_;
    std::vector<std::pair<size_t, int>> noteOnVelocities_;  // where each note-on's velocity is, and its channel
};
