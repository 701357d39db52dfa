#include "all_windows.h"
#include "shell/start.h"

int main(int /*argc*/, char** argv)
{
    return tamvo::JxcDb::Main(argv[0], tamvo::AllWindows());
}
