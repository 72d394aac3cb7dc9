#pragma once
#include <QString>
#include <QVector>
#include <functional>

// Clocks, process memory and the machine's limit for the benchmarks.
namespace measure {

// Milliseconds taken by `work`.
double timeMs(const std::function<void()>& work);
double median(QVector<double> values);

// Reads the file from the first byte to the last into one reused buffer of
// `bufferBytes`: the least work any pass over the archive can do. Returns
// the bytes read.
qint64 readSequentially(const QString& path, qsizetype bufferBytes);
// Reads the archive of records of `recordSize` bytes in the slices a search
// of it reads, each slice on a thread of its own in blocks of `bufferBytes`,
// as the program does. Returns the bytes read; `slices` gets their number.
qint64 readInSlices(const QString& path, int recordSize, qsizetype bufferBytes, int* slices = nullptr);
// Writes `bytes` bytes to a new file at the path, the same block of
// `blockBytes` (the first bytes of `content`) again and again, and closes it:
// what any writer of a file of that size cannot go below, the kernel's work
// of taking the bytes into the file, from a block that stays in the
// processor's cache as the writer's blocks do.
void writeSequentially(const QString& path, const QByteArray& content, qint64 bytes, qsizetype blockBytes);

// Asks the kernel to drop the file's pages from its cache, so the archives
// of other sizes and registers do not crowd the memory of the one measured.
void dropFromCache(const QString& path);

// Writes every written-back page to the disk (sync), so the next timed write
// starts with nothing of earlier writes still pending.
void settleWrites();
// After settleWrites(), drops the whole page cache, so the next read comes
// from the disk. False when this process may not (not root).
bool dropPageCache();

// From /proc/self/status, in bytes.
qint64 residentBytes();  // VmRSS
qint64 peakBytes();      // VmHWM
// Lowers the peak to the current resident size, so the next peakBytes()
// tells the peak of what ran in between.
bool resetPeak();
// Bytes this process has read through read-like system calls (/proc/self/io rchar).
qint64 bytesRead();

QString megabytes(qint64 bytes);

}  // namespace measure
