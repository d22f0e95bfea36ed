#pragma once

// Runs a program to its end with no display (an alert then only prints its
// line on standard error) and collects what it wrote. A program that has
// not ended after a minute is killed: it counts as not exiting normally.

#include <string>
#include <vector>

struct ProgramResult {
    int exitStatus = -1;  // -1 when it did not exit normally
    long peakKilobytes = 0;  // the most memory it held at once
    std::string out;
    std::string err;
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);
