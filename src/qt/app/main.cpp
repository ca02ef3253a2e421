#include "qt/app/application.h"

int main(int argc, char** argv) { return qt::runProgram(argc, argv); }
