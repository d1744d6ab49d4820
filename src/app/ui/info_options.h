#pragma once

// "orvanel --help" and "orvanel --version": the only switches the desktop program reads
// itself, and only as the sole argument, so any other command line opens as before.
bool IsInfoRequest(int argc, char** argv);
// Prints the help or the version on standard output; returns the exit status.
int ShowInfo(int argc, char** argv);
