// shot [--main] name=value ...  -- one engine call from the command line.
#include "ShotHarness.h"

#include "Errors.h"

#include <QCoreApplication>

#include <cstdio>

// Exit codes are 0 after printing the results or the usage, 2 when place rejects a pair and 1 when
// the calculation throws a QuarnError. Other exceptions are not caught here.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // removeAll drops every "--main" wherever it stands among the pairs. All other arguments reach
    // place unchanged, so a misspelled flag is reported as a pair without '='.
    const bool mainProtocol = args.removeAll(QStringLiteral("--main")) > 0;
    if (args.contains(QStringLiteral("--help"))) {
        std::puts("usage: shot [--main] name=value ...\n"
                  "Defaults: a .308 load (2650 ft/s, G1 0.462, 168 gr, sight 1.5 in), 100-yard\n"
                  "zero, 1000-yard target, 59 F, 0 ft, 29.92 inHg, 50 %, no wind.\n"
                  "Store names take their usual kind; other v-names take i:, d:, f4: or t:.");
        return 0;
    }
    const QString error = shot::place(args);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    try {
        shot::run(mainProtocol);
    } catch (const QuarnError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    for (const QString& line : shot::outputs())
        std::puts(qPrintable(line));
    return 0;
}
