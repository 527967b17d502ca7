#include "airing/ComprovantesTask.h"

#include "airing/ProofBatch.h"
#include "airing/ProofPeriodArguments.h"
#include "airing/TDM_Irradiacao.h"
#include "core/Clock.h"
#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"

#include <QDir>

#include <cstdio>

namespace airing {

int runComprovantes(const QStringList& arguments)
{
    ProofPeriodArguments period;
    try {
        period = ProofPeriodArguments::parse(arguments.mid(2), core::Clock::today());
    } catch (const ProofPeriodArguments::Malformed& error) {
        std::fprintf(stderr, "%s\n%s\n", error.what(), ProofPeriodArguments::usage.toUtf8().constData());
        return 2;
    }
    const QString folder = QDir::isAbsolutePath(period.folder)
                               ? period.folder
                               : QDir::cleanPath(db::ProgramFolder::path() + period.folder);
    TDMBanco banco;
    TDM_Irradiacao dataModule(banco);
    return ProofBatch(dataModule, period.start, period.end, folder).run(stdout, stderr);
}

} // namespace airing
