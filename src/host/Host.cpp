#include "host/Host.h"

#include "host/Options.h"

#include <QProcessEnvironment>

#include <cstdio>

namespace casement {

int runHost(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    QString error;
    if (!parseOptions(arguments, QProcessEnvironment::systemEnvironment().toStringList(), &options, &error)) {
        std::fprintf(stderr, "casement: %s\n", qPrintable(error));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("casement %s\n", CASEMENT_VERSION);
        return 0;
    }
    return 0;
}

} // namespace casement
