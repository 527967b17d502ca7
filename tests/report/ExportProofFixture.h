#pragma once

// A laid-out proof of airing of one contract as the report engine makes it:
// title band with the station's logo and lines, the page header with the
// contract, dates opening groups, the times of airing running down nine
// columns, and the page footer with the page number and the total.

#include "report/PageModel.h"

#include <QString>
#include <QStringList>

#include <map>

namespace export_test {

struct Airing {
    QString date; // dd/MM/yyyy, as printed
    QString time; // hh:mm:ss, as printed
};

struct ProofDocument {
    report::Document document;
    std::vector<Airing> airings;
    QStringList stationLines;
    QString contract;
    QString client;
    QStringList dates() const;
    // How often each time of airing is printed.
    std::map<QString, int> timeCounts() const;
};

// `days` days from 02/03/2026 with `perDay` airings each.
ProofDocument makeProof(int days, int perDay);

// The proof the tests use: three pages.
const ProofDocument& threePageProof();

// The left edge of proof column `column` (0 to 8), in millimetres.
double columnLeft(int column);

} // namespace export_test
