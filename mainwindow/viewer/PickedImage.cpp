#include "mainwindow/viewer/PickedImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr int kBytesPerPixel = 3;
// The block around the picked pixel reaches this far on every side.
constexpr int kReach = 2;

// The lock of a bitmap's pixels for reading, given back when it goes.
class CBitsLock
{
public:
    explicit CBitsLock(Gdiplus::Bitmap& image) : m_image(image)
    {
        const Gdiplus::Rect all(0, 0, static_cast<INT>(image.GetWidth()), static_cast<INT>(image.GetHeight()));
        m_locked = image.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat24bppRGB, &m_data) == Gdiplus::Ok;
    }
    ~CBitsLock()
    {
        if (m_locked)
            m_image.UnlockBits(&m_data);
    }
    CBitsLock(const CBitsLock&) = delete;
    CBitsLock& operator=(const CBitsLock&) = delete;

    bool Locked() const noexcept { return m_locked; }
    const Gdiplus::BitmapData& Data() const noexcept { return m_data; }

private:
    Gdiplus::Bitmap& m_image;
    Gdiplus::BitmapData m_data{};
    bool m_locked = false;
};

} // namespace

std::optional<CPickedImage> CPickedImage::Copy(Gdiplus::Bitmap& image)
{
    const CBitsLock lock(image);
    if (!lock.Locked())
        return std::nullopt;
    const Gdiplus::BitmapData& data = lock.Data();
    const int width = static_cast<int>(data.Width);
    const int height = static_cast<int>(data.Height);
    const std::size_t row = static_cast<std::size_t>(width) * kBytesPerPixel;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    // Row by row: the lock's stride may be padded, or negative for a bottom-up image.
    const auto* source = static_cast<const std::uint8_t*>(data.Scan0);
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + row * y, source + static_cast<std::ptrdiff_t>(data.Stride) * y, row);
    return CPickedImage(width, height, std::move(pixels));
}

CPickedImage::CPickedImage(int width, int height, std::vector<std::uint8_t> pixels)
    : m_width(width), m_height(height), m_stride(width * kBytesPerPixel), m_pixels(std::move(pixels))
{}

int CPickedImage::MedianColour(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    std::vector<int> channels[3];
    for (int row = std::max(0, y - kReach); row <= std::min(m_height - 1, y + kReach); ++row) {
        for (int column = std::max(0, x - kReach); column <= std::min(m_width - 1, x + kReach); ++column) {
            const std::uint8_t* pixel = m_pixels.data() + static_cast<std::ptrdiff_t>(row) * m_stride +
                                        static_cast<std::ptrdiff_t>(column) * kBytesPerPixel;
            for (int c = 0; c < 3; ++c)
                channels[c].push_back(pixel[c]);
        }
    }
    int median[3];
    for (int c = 0; c < 3; ++c) {
        std::sort(channels[c].begin(), channels[c].end());
        median[c] = channels[c][channels[c].size() / 2];
    }
    // Blue, green, red in memory.
    return median[2] * 65536 + median[1] * 256 + median[0];
}
