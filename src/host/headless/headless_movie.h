// Movies on the virtual clock: a playing movie is advanced whenever the
// clock moves, before the sound is mixed up to the new time, so the frames
// and sound a run sees repeat exactly from run to run.
#pragma once

class CHostMovie;

// The headless backend's movie driver (its table entry).
void HostHeadlessDriveMovie(CHostMovie* movie, bool on);
// Called by the headless clock whenever it moves.
void HostHeadlessMovieClockMoved();
