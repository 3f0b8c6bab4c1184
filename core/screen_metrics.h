// The measures every row, bar and line geometry is expressed in, taken at start-up.
#pragma once

// The display font's metrics into app.metrics (line height even).
void MeasureScreenMetrics();
// The drive button and symbol column sizes into app.driveCell and app.symbolCellWidth, from the
// bitmap library's pictures and app.metrics.
void MeasureCellSizes();
