#pragma once

#include <QStringList>

namespace app {

// Stores argument 2, without blanks and control characters at its ends, as
// the installation identifier in every row of TB_Configuracao. Returns 1
// when the update failed (after the error box), else 0.
int runGuidTask(const QStringList& arguments);

} // namespace app
