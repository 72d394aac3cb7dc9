#pragma once

class QPagedPaintDevice;
class Report;

// Lays a report design out on pages and paints it on a paged device (the
// print dialog's printer, or a PDF file). The device takes the design's page
// size, orientation and margins. Bands follow one another from the top of the
// first page; a band that does not fit on the rest of a page starts a new
// page, except a band allowed to split, which is cut between two lines of its
// memos and goes on at the top of the next page.
// fromPage and toPage (1-based, inclusive; 0 for no limit) choose the pages
// painted. Returns the number of pages of the laid-out report.
int renderReport(const Report& report, QPagedPaintDevice& device, int fromPage = 0, int toPage = 0);
