// A byte buffer that holds bytes from outside, read by a sequence of reads that the input also chooses: each read
// takes its kind from the last byte still unread at that point.
#include "framework/core/byte_buffer.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    VelKit::ByteBuffer buffer(Platform::Bytes(data, data + size));
    for (size_t step = size; step-- > 0 && buffer.ReadableBytes() > 0;) {
        try {
            switch (data[step] % 12) {
                case 0: buffer.ReadUTF(); break;
                case 1: buffer.ReadListInt(); break;
                case 2: buffer.ReadListLong(); break;
                case 3: buffer.ReadListFloat(); break;
                case 4: buffer.ReadListDouble(); break;
                case 5: buffer.ReadListUTF(); break;
                case 6: buffer.ReadBytes(data[step]); break;
                case 7: buffer.ReadVector3(); break;
                case 8: buffer.ReadLong(); break;
                case 9:
                    buffer.MarkReaderIndex();
                    buffer.ReadShort();
                    buffer.ResetReaderIndex();
                    buffer.ReadByte();
                    break;
                case 10: buffer.DiscardReadBytes(); break;
                default: buffer.ReadDouble(); break;
            }
        } catch (const Platform::Error&) {
            buffer.ReadByte();
        }
    }
    return 0;
}
