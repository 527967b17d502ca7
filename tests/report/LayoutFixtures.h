#pragma once

// Templates and rows shared by the tests that lay reports out in pieces
// (slices, page by page) and compare them with the whole run.

#include "report/MemoryPipeline.h"
#include "report/PageModel.h"
#include "report/ReportTemplate.h"

#include <string>

namespace layout_fixtures {

report::ReportTemplate parse(const QByteArray& xml);

// Nine narrow columns, a day group with its row count, page number, page
// count and total rows in the page footer, the rows counted in the summary.
extern const char* const columnsTemplate;
// Two nested groups (day, then client), headers and footers that read the
// last row's values, a line and a box per row, one column.
extern const char* const nestedTemplate;
// No rows: a blank page; no rows: every band.
extern const char* const blankTemplate;
extern const char* const allBandsTemplate;

// Rows over days (DAY), several clients a day (CLIENT), times a minute
// apart (TIME).
report::MemoryPipeline rowsOf(int count);

// Everything a device draws of an item, as text, so a difference names itself.
std::string describe(const report::PageItem& item);

} // namespace layout_fixtures
