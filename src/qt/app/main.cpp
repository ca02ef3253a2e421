/*
 * Hands the command line to qt::runProgram and returns its result as the exit status.
 */
#include "qt/app/run.h"

int main(int argc, char** argv) { return qt::runProgram(argc, argv); }
