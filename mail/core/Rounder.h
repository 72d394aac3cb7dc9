#pragma once
#include <QString>

// x rounded to d decimals as Int(x * F + 0.5) / F with F = 10^d (F = 1 for
// d <= 0); Int drops the fraction toward zero, so halves of negative numbers
// go up (-2.5 gives -2).
double Rounder(double x, int d);

// The start number of the numbering as the numbering window leaves it when
// the focus goes: blank -> "1"; a decimal number (decimal separator ",")
// rounded to a whole number without leading zeros; anything else -> "1".
QString normaliseStartNumber(const QString& text);
