// JPEG row source: decodes a JPEG stream one row at a time with libjpeg-turbo, letting the
// library reduce the size by 1/2, 1/4 or 1/8 while it decodes, and a nearest-neighbour scaler
// the rest of the way. Library errors leave the library through its documented jump back into
// the operation that called it, which then answers 0; the decompressor is destroyed exactly once.
#pragma once

#include "rowpipe/file_stream.h"
#include "rowpipe/row_pipe.h"

#include <cstdint>
#include <functional>
#include <memory>

struct jpeg_decoder_state;

enum class jpeg_colour_mode : uint32_t
{
    library_default = 0,
    grey = 1,
    rgb = 2,
    file_own = 3
};
enum class jpeg_dct_method : uint32_t
{
    accurate_integer = 1,
    fast_integer = 2,
    floating_point = 3
};

// Decoding the coefficients of a file of several scans takes the whole image's coefficients at
// once; a file that would need more than this is refused before the memory is taken.
constexpr uint64_t kJpegCoefficientLimit = 512ull * 1024 * 1024;

class CGetRowJPEG : public CGetRowNode
{
public:
    CGetRowJPEG();
    ~CGetRowJPEG() override;
    CGetRowJPEG(const CGetRowJPEG&) = delete;
    CGetRowJPEG& operator=(const CGetRowJPEG&) = delete;

    void SetStream(IDSStreamReader* stream) { m_stream = stream; }
    void SetColourMode(jpeg_colour_mode mode) { m_colour_mode = mode; }
    void SetDctMethod(jpeg_dct_method method) { m_dct_method = method; }
    void SetScaleDenominator(uint32_t denominator) { m_scale_denominator = denominator; }
    uint32_t ScaleDenominator() const { return m_scale_denominator; }

    // Asked with the decoded size after the header is read; false stops Begin before anything
    // is decoded.
    void SetSizeGate(std::function<bool(uint32_t width, uint32_t height)> gate) { m_size_gate = std::move(gate); }

    int Begin(row_format* format) override;
    int GetRow(uint8_t* buffer, size_t size) override;
    int End() override;

private:
    int StartDecoding(row_format* format);
    void Release();

    IDSStreamReader* m_stream = nullptr;
    jpeg_colour_mode m_colour_mode = jpeg_colour_mode::library_default;
    jpeg_dct_method m_dct_method = jpeg_dct_method::accurate_integer;
    uint32_t m_scale_denominator = 1;
    std::function<bool(uint32_t, uint32_t)> m_size_gate;
    std::unique_ptr<jpeg_decoder_state> m_state;
    uint32_t m_rows = 0;
    uint32_t m_height = 0;
};

// A JPEG source followed by the nearest-neighbour scaler: the library does the power-of-two
// part of the reduction, the scaler what remains.
class CGetRowJPEGScaled : public CGetRowNode
{
public:
    CGetRowJPEGScaled();

    int Begin(row_format* format) override;
    int GetRow(uint8_t* buffer, size_t size) override;
    int End() override;
    virtual void SetOutputSize(double horizontal, double vertical, uint32_t width, uint32_t height);
    virtual void SetScale(double horizontal, double vertical);

    void SetStream(IDSStreamReader* stream) { m_jpeg.SetStream(stream); }
    void SetColourMode(jpeg_colour_mode mode) { m_jpeg.SetColourMode(mode); }

    // Refuses, before decoding, an image whose final size would fall outside 1..largest_side.
    void LimitOutputSide(uint32_t largest_side);
    bool SizeRefused() const { return m_size_refused; }

    const CGetRowJPEG& Decoder() const { return m_jpeg; }
    const CGetRowScale& Scaler() const { return m_scale; }

private:
    CGetRowScale m_scale;
    CGetRowJPEG m_jpeg;
    bool m_size_refused = false;
};

// The power-of-two denominator that the library decodes with for the factors sx and sy.
uint32_t jpeg_scale_denominator(double horizontal, double vertical);
