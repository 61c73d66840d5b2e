#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/math.h"

namespace VelKit {

/// Builds and parses little-endian binary records in storage that never grows.
///
/// A read beyond what was written, or a write beyond the capacity, throws `IndexError` and leaves both positions as
/// they were. A text is a 16-bit count, its UTF-8 bytes and a 0 byte, which the count includes. A list is a 32-bit
/// count and its items.
class ByteBuffer {
public:
    /// Zeroed storage with nothing to read.
    explicit ByteBuffer(int32_t capacity);
    /// Takes the bytes over as its storage, all of them readable.
    explicit ByteBuffer(Platform::Bytes bytes);

    /// The whole storage, not only the written part.
    Platform::Bytes& GetBuffer() { return buffer; }

    int32_t Capacity() const { return static_cast<int32_t>(buffer.size()); }
    int32_t ReaderIndex() const { return readerIndex; }
    int32_t WriterIndex() const { return writerIndex; }
    int32_t ReadableBytes() const { return writerIndex - readerIndex; }
    int32_t WriteableBytes() const { return Capacity() - writerIndex; }
    bool IsReadable(int32_t size) const { return ReadableBytes() >= size; }
    bool IsWriteable(int32_t size) const { return WriteableBytes() >= size; }

    /// Rewinds every position. The bytes stay.
    void Clear() { readerIndex = writerIndex = markedReaderIndex = markedWriterIndex = 0; }
    void MarkReaderIndex() { markedReaderIndex = readerIndex; }
    void ResetReaderIndex() { readerIndex = markedReaderIndex; }
    void MarkWriterIndex() { markedWriterIndex = writerIndex; }
    void ResetWriterIndex() { writerIndex = markedWriterIndex; }
    /// Moves the unread bytes to the front. The marks are not adjusted.
    void DiscardReadBytes();

    Platform::Bytes ReadBytes(int32_t count);
    bool ReadBool() { return ReadByte() == 1; }
    uint8_t ReadByte() { return Read<uint8_t>(); }
    int8_t ReadSbyte() { return Read<int8_t>(); }
    int16_t ReadShort() { return Read<int16_t>(); }
    uint16_t ReadUShort() { return Read<uint16_t>(); }
    int32_t ReadInt() { return Read<int32_t>(); }
    uint32_t ReadUInt() { return Read<uint32_t>(); }
    int64_t ReadLong() { return Read<int64_t>(); }
    uint64_t ReadULong() { return Read<uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    Platform::Vec2 ReadVector2() { return Read<Platform::Vec2>(); }
    Platform::Vec3 ReadVector3() { return Read<Platform::Vec3>(); }
    Platform::Vec4 ReadVector4() { return Read<Platform::Vec4>(); }
    std::string ReadUTF();
    std::vector<int32_t> ReadListInt();
    std::vector<int64_t> ReadListLong();
    std::vector<float> ReadListFloat();
    std::vector<double> ReadListDouble();
    std::vector<std::string> ReadListUTF();

    void WriteBytes(Platform::ByteSpan data);
    void WriteBytes(Platform::ByteSpan data, int32_t offset, int32_t count);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(uint8_t value) { Write(value); }
    void WriteSbyte(int8_t value) { Write(value); }
    void WriteShort(int16_t value) { Write(value); }
    void WriteUShort(uint16_t value) { Write(value); }
    void WriteInt(int32_t value) { Write(value); }
    void WriteUInt(uint32_t value) { Write(value); }
    void WriteLong(int64_t value) { Write(value); }
    void WriteULong(uint64_t value) { Write(value); }
    void WriteFloat(float value) { Write(value); }
    void WriteDouble(double value) { Write(value); }
    void WriteVector2(Platform::Vec2 value) { Write(value); }
    void WriteVector3(Platform::Vec3 value) { Write(value); }
    void WriteVector4(Platform::Vec4 value) { Write(value); }
    /// Throws `FormatError` for more than 65534 bytes.
    void WriteUTF(std::string_view value);
    void WriteListInt(const std::vector<int32_t>& items);
    void WriteListLong(const std::vector<int64_t>& items);
    void WriteListFloat(const std::vector<float>& items);
    void WriteListDouble(const std::vector<double>& items);
    void WriteListUTF(const std::vector<std::string>& items);

    /// Turns a value into big-endian order, in place.
    static void ReverseOrder(std::span<uint8_t> data);
    static void ReverseOrder(std::span<uint8_t> data, int32_t offset, int32_t length);

private:
    /// The next bytes to read or to write, which the position moves past.
    Platform::ByteSpan Take(int64_t count);
    std::span<uint8_t> Claim(size_t count);

    template <class T>
    T Read() {
        T value;
        std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    void Write(const T& value) {
        std::memcpy(Claim(sizeof value).data(), &value, sizeof value);
    }

    template <class T>
    std::vector<T> ReadList();
    template <class T>
    void WriteList(const std::vector<T>& items);

    Platform::Bytes buffer;
    int32_t readerIndex = 0;
    int32_t writerIndex = 0;
    int32_t markedReaderIndex = 0;
    int32_t markedWriterIndex = 0;
};

}  // namespace VelKit
