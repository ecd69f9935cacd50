/*
 * Passes the arguments after the program's name to RunProgram and returns its exit code.
 */
#include <string>
#include <vector>

#include "scene/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tw::RunProgram(args);
}
