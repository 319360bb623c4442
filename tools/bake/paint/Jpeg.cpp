/*
 * Compresses rows of pixels to a JPEG in memory with libjpeg and returns a copy of the result.
 */
#include "paint/Jpeg.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace bake {

Bytes encodeJpeg(std::span<std::uint32_t> pixels, int width, int quality) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);

    encoder.image_width = width;
    // The height follows from the pixel count, so `width` must not be zero: 12 pixels at width 4
    // make 3 rows.
    encoder.image_height = pixels.size() / width;
    encoder.input_components = sizeof(std::uint32_t);
    // A 0xAARRGGBB word lies in memory as B, G, R, A on a little-endian machine; the X stands for
    // the byte to skip.
    encoder.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // Colour at full resolution: drawn lines and lettering would fringe at half.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (std::size_t start = 0; start < pixels.size(); start += width) {
        auto* row = reinterpret_cast<JSAMPLE*>(&pixels[start]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    // `buffer` and `size` are valid only once compression has finished. libjpeg allocated the
    // buffer, and freeing it falls to the caller.
    Bytes bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace bake
