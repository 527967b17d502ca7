#include "airing/ProofTemplate.h"

#include "db/ProgramFolder.h"

namespace airing {

QString ProofTemplate::fileName(const ProofSelection& selection)
{
    QString filter;
    if (selection.byBlock)
        filter = QStringLiteral("Break");
    if (selection.byClient)
        filter += selection.findBy == ProofSelection::FindBy::Device ? QStringLiteral("Dispositivo")
                                                                     : QStringLiteral("Cliente");
    if (filter.isEmpty())
        filter = QStringLiteral("Data");
    return QStringLiteral("RP_%1%2.rtm").arg(selection.aired ? QStringLiteral("Irr") : QStringLiteral("NotIrr"), filter);
}

QString ProofTemplate::path(const QString& programFolder, const ProofSelection& selection)
{
    return db::ProgramFolder::findIn(programFolder, QStringLiteral("Relatorios/") + fileName(selection));
}

} // namespace airing
