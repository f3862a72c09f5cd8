#pragma once

#include <set>
#include <string>
#include <vector>

// A Standard MIDI File checked as a sequencer reads it: header, track chunks, every event with
// running status, the tempo map, and each note switched on and off again.
class MidiFile {
public:
    static MidiFile read(const std::string& path);

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    double seconds() const { return seconds_; }
    const std::set<int>& channelsWithNotes() const { return channelsWithNotes_; }
    const std::set<int>& channelsWithPrograms() const { return channelsWithPrograms_; }
    int notesLeftSounding() const { return notesLeftSounding_; }
    // Seconds from the start at which a channel takes another voice, after the voices set at the start.
    const std::vector<double>& voiceChanges() const { return voiceChanges_; }

private:
    std::string error_;
    double seconds_ = 0;
    std::set<int> channelsWithNotes_;
    std::set<int> channelsWithPrograms_;
    int notesLeftSounding_ = 0;
    std::vector<double> voiceChanges_;
};
