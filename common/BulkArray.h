#pragma once
#include <QtGlobal>
#include <cstring>
#include <type_traits>
#include <utility>

// Memory for the large growable buffers of lists and grids (the text, line
// ends and sort items of a million records). On some machines, virtual ones
// above all, touching fresh memory one small page at a time costs more than
// reading the whole archive; these buffers therefore take their memory
// straight from the system, grow it in place where they can and ask for
// large pages.
namespace bulk {
// At least `bytes` of memory, left as it comes; throws std::bad_alloc.
void* allocate(size_t bytes, size_t* granted);
// The block grown to at least `bytes`, its contents kept (it may move).
void* grow(void* block, size_t oldBytes, size_t bytes, size_t* granted);
void release(void* block, size_t bytes);
}  // namespace bulk

// A growable array of plain items over that memory. Grown items are left
// uninitialised.
template <typename T>
class BulkArray {
    static_assert(std::is_trivially_copyable_v<T>, "BulkArray holds plain items only");

public:
    BulkArray() = default;
    BulkArray(const BulkArray& other) { append(other.data(), other.size()); }
    BulkArray(BulkArray&& other) noexcept { swap(other); }
    BulkArray& operator=(BulkArray other) noexcept {
        swap(other);
        return *this;
    }
    ~BulkArray() {
        if (m_data) bulk::release(m_data, m_capacityBytes);
    }
    void swap(BulkArray& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacityBytes, other.m_capacityBytes);
    }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    const T* constData() const { return m_data; }
    T& operator[](qsizetype i) { return m_data[i]; }
    const T& operator[](qsizetype i) const { return m_data[i]; }
    const T& at(qsizetype i) const { return m_data[i]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }

    void clear() { *this = BulkArray(); }
    void reserve(qsizetype n) {
        if (size_t(n) * sizeof(T) > m_capacityBytes) regrow(size_t(n) * sizeof(T));
    }
    void resize(qsizetype n) {
        if (size_t(n) * sizeof(T) > m_capacityBytes) regrow(qMax(size_t(n) * sizeof(T), m_capacityBytes * 2));
        m_size = n;
    }
    void append(const T& item) {
        resize(m_size + 1);
        m_data[m_size - 1] = item;
    }
    void append(const T* items, qsizetype n) {
        if (n <= 0) return;
        const qsizetype at = m_size;
        resize(m_size + n);
        std::memcpy(m_data + at, items, size_t(n) * sizeof(T));
    }

private:
    void regrow(size_t bytes) {
        m_data = static_cast<T*>(m_data ? bulk::grow(m_data, m_capacityBytes, bytes, &m_capacityBytes)
                                        : bulk::allocate(bytes, &m_capacityBytes));
    }

    T* m_data = nullptr;
    qsizetype m_size = 0;
    size_t m_capacityBytes = 0;
};
