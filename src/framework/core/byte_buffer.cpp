/*
 * Moves typed values in and out of one fixed block of bytes, tracked by a read and a write
 * position. Reads pass through `Take`, which stops at the write position, and writes through
 * `Claim`, which stops at the end of the storage. Both check the bounds before they move a
 * position, so a single step that throws changes nothing. Texts and lists need several steps and
 * run inside `AllOrNothing`, which undoes the moves of the steps that had succeeded.
 */
#include "framework/core/byte_buffer.h"

#include <algorithm>
#include <bit>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace VelKit {

using namespace Platform;

static_assert(std::endian::native == std::endian::little, "Values are copied in the processor's own byte order");

namespace {

constexpr size_t kMaxTextBytes = 65535;

// An empty range at the very end passes. Of 4 bytes, offset 2 with count 2 passes, while count 3
// reaches 5 and throws.
template <class Byte>
std::span<Byte> Range(std::span<Byte> bytes, int64_t offset, int64_t count) {
    if (offset < 0 || count < 0 || std::cmp_greater(offset + count, bytes.size())) {
        throw IndexError("{} bytes from position {} lie outside {} bytes", count, offset, bytes.size());
    }
    return bytes.subspan(offset, count);
}

/// Runs an operation of several steps, and puts the position back when one of them fails.
template <class Steps>
auto AllOrNothing(int32_t& position, Steps steps) {
    const int32_t start = position;
    try {
        return steps();
    } catch (...) {
        // Only the position goes back. Bytes that a failed write had copied stay beyond it until a
        // later write covers them.
        position = start;
        throw;
    }
}

}  // namespace

ByteBuffer::ByteBuffer(int32_t capacity) {
    if (capacity < 0) throw ArgumentError("A buffer cannot hold {} bytes", capacity);
    buffer.resize(capacity);
}

// `Capacity()` sees the bytes just moved in only because the class declares `buffer` before
// `writerIndex`; members are initialised in that order.
ByteBuffer::ByteBuffer(Bytes bytes) : buffer(std::move(bytes)), writerIndex(Capacity()) {}

ByteSpan ByteBuffer::Take(int64_t count) {
    // The inner range cuts the storage to its written part, so bytes behind the write position
    // cannot be read.
    const ByteSpan taken = Range(Range(ByteSpan(buffer), 0, writerIndex), readerIndex, count);
    readerIndex += static_cast<int32_t>(count);
    return taken;
}

std::span<uint8_t> ByteBuffer::Claim(size_t count) {
    const auto claimed = Range(std::span(buffer), writerIndex, static_cast<int64_t>(count));
    writerIndex += static_cast<int32_t>(count);
    return claimed;
}

void ByteBuffer::DiscardReadBytes() {
    if (readerIndex == 0) return;
    const ByteSpan unread = Take(ReadableBytes());
    // The target lies before the source, so a front-to-back copy is right even when the two
    // overlap.
    std::ranges::copy(unread, buffer.begin());
    readerIndex = 0;
    writerIndex = static_cast<int32_t>(unread.size());
}

Bytes ByteBuffer::ReadBytes(int32_t count) {
    const ByteSpan bytes = Take(count);
    return {bytes.begin(), bytes.end()};
}

std::string ByteBuffer::ReadUTF() {
    return AllOrNothing(readerIndex, [this] {
        const ByteSpan terminated = Take(ReadUShort());
        // The count covers the closing 0: "ab" is stored as 3, a, b, 0. A count of 0 asks for -1
        // bytes here, which throws.
        return DecodeUtf8(Range(terminated, 0, std::ssize(terminated) - 1));
    });
}

void ByteBuffer::WriteBytes(ByteSpan data) { std::ranges::copy(data, Claim(data.size()).begin()); }

void ByteBuffer::WriteBytes(ByteSpan data, int32_t offset, int32_t count) { WriteBytes(Range(data, offset, count)); }

void ByteBuffer::WriteUTF(std::string_view value) {
    // The closing 0 takes one from the 16-bit count: 65534 bytes give 65535, while 65535 would
    // wrap to 0.
    if (value.size() >= kMaxTextBytes) throw FormatError("String length cannot be greater than {} !", kMaxTextBytes);
    AllOrNothing(writerIndex, [&] {
        WriteUShort(static_cast<uint16_t>(value.size() + 1));
        WriteBytes(AsBytes(value));
        WriteByte(0);
    });
}

// `ReadList<std::string>` needs this specialisation ahead of it; the general `Read` would copy raw
// bytes over a string object.
template <>
std::string ByteBuffer::Read() {
    return ReadUTF();
}

template <>
void ByteBuffer::Write(const std::string& value) {
    WriteUTF(value);
}

template <class T>
std::vector<T> ByteBuffer::ReadList() {
    return AllOrNothing(readerIndex, [this] {
        // The count may lie, so the list grows only by the items that are really there.
        std::vector<T> items;
        for (int32_t left = ReadInt(); left > 0; --left) items.push_back(Read<T>());
        return items;
    });
}

template <class T>
void ByteBuffer::WriteList(const std::vector<T>& items) {
    AllOrNothing(writerIndex, [&] {
        WriteInt(static_cast<int32_t>(items.size()));
        for (const T& item : items) Write(item);
    });
}

std::vector<int32_t> ByteBuffer::ReadListInt() { return ReadList<int32_t>(); }
std::vector<int64_t> ByteBuffer::ReadListLong() { return ReadList<int64_t>(); }
std::vector<float> ByteBuffer::ReadListFloat() { return ReadList<float>(); }
std::vector<double> ByteBuffer::ReadListDouble() { return ReadList<double>(); }
std::vector<std::string> ByteBuffer::ReadListUTF() { return ReadList<std::string>(); }

void ByteBuffer::WriteListInt(const std::vector<int32_t>& items) { WriteList(items); }
void ByteBuffer::WriteListLong(const std::vector<int64_t>& items) { WriteList(items); }
void ByteBuffer::WriteListFloat(const std::vector<float>& items) { WriteList(items); }
void ByteBuffer::WriteListDouble(const std::vector<double>& items) { WriteList(items); }
void ByteBuffer::WriteListUTF(const std::vector<std::string>& items) { WriteList(items); }

void ByteBuffer::ReverseOrder(std::span<uint8_t> data) { std::ranges::reverse(data); }

void ByteBuffer::ReverseOrder(std::span<uint8_t> data, int32_t offset, int32_t length) {
    // A length of 1 or less returns before the offset is checked.
    if (length > 1) ReverseOrder(Range(data, offset, length));
}

}  // namespace VelKit
