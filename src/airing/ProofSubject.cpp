#include "airing/ProofSubject.h"

#include "core/Ansi.h"

namespace airing {

QString ProofSubject::of(const ProofSelection& selection)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    const QString period = QStringLiteral("período de %1 a %2")
                               .arg(selection.start.toString(format), selection.end.toString(format));
    if (!selection.byClient)
        return period.left(1).toUpper() + period.mid(1);
    if (selection.findBy == ProofSelection::FindBy::Device)
        return QStringLiteral("Material %1; %2").arg(core::Ansi::decode(selection.device), period);
    return QStringLiteral("Contrato %1 - %2; %3")
        .arg(core::Ansi::decode(selection.contract), core::Ansi::decode(selection.client), period);
}

} // namespace airing
