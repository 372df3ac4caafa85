// casement: the host. Reads the options, starts the platform and the shell,
// and runs the event loop.

#include "host/Host.h"

int main(int argc, char** argv)
{
    return casement::runHost(argc, argv);
}
