// Byte streams for the row pipeline's file sources. The one implementation reads a file
// through the standard library's buffered files. The path is kept wide and the file is opened
// by that wide path, so a name that has no spelling in the user's code page still names the
// file that the caller meant and never another one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class IDSStreamReader
{
public:
    virtual size_t Read(void* buffer, size_t size) = 0;

protected:
    ~IDSStreamReader() = default;
};

class IDSStreamWriter
{
public:
    virtual size_t Write(const void* buffer, size_t size) = 0;
    virtual int PutChar(int character) = 0;
    virtual ~IDSStreamWriter() = default;
};

class IDSStream : public IDSStreamWriter, public IDSStreamReader
{
public:
    virtual void Rewind() = 0;
    virtual int64_t GetSize() = 0;
    virtual void Close() = 0;
    virtual const std::wstring& GetPath() const = 0;
    virtual int64_t Seek(int64_t offset, int origin) = 0;
};

namespace IDSImpl {

class CStream final : public IDSStream
{
public:
    explicit CStream(std::wstring path);
    ~CStream() override;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    // Opens the file for binary reading; false when it cannot be opened.
    bool Open();

    size_t Write(const void* buffer, size_t size) override;
    int PutChar(int character) override;
    void Rewind() override;
    int64_t GetSize() override;
    void Close() override;
    const std::wstring& GetPath() const override;
    int64_t Seek(int64_t offset, int origin) override;
    size_t Read(void* buffer, size_t size) override;

private:
    std::wstring m_path;
    std::FILE* m_file = nullptr;
};

} // namespace IDSImpl

// Opens a file for binary reading by its wide name; null when it cannot be opened.
std::FILE* open_file_for_reading(const std::wstring& path);
