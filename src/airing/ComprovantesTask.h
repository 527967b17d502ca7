#pragma once

#include <QStringList>

namespace airing {

// COMPROVANTES [AAAA-MM | dd/mm/aaaa dd/mm/aaaa] [pasta]: every contract's
// proof of the period, unattended. Exit status 0; 1 when a proof or the
// index failed; 2 for a malformed argument, with nothing read or written.
int runComprovantes(const QStringList& arguments);

} // namespace airing
