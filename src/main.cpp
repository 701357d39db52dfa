/*
 * Passes the program's path and its windows to `JxcDb::Main`, whose result becomes the exit code.
 */
#include "shell/start.h"
#include "windows/all_windows.h"

int main(int /*argc*/, char** argv)
{
    return tamvo::JxcDb::Main(argv[0], tamvo::AllWindows());
}
