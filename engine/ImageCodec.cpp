/*
 * Turns PNG, JPEG and WebP bytes into 8-bit pixels and writes PNG and JPEG, on top of libpng,
 * libjpeg, libwebp and zlib. PNG decoding first tries a strict reader for simple files, which
 * walks the chunks, inflates, checks the sum and undoes the row filters; what it turns down goes
 * to libpng. JPEG decodes share one routine steered by a target struct, and library errors jump
 * back to a recovery point in the frame that called the library. Decoders test the picture size
 * before they allocate pixels. Apart from a per-thread inflate buffer and a processor flag set
 * once, calls share no state.
 */
#include "engine/ImageCodec.h"

#include "engine/Log.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>
#include <webp/decode.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {

namespace {

// The most rows asked for in one read, and the height of the scratch array. libjpeg may hand back
// fewer, so the read loop advances by what it got.
constexpr int kJpegRowsPerRead = 16;

// ---- JPEG error handling: libjpeg reports fatal errors through error_exit, which must not return;
// we jump back to the recovery point of the decode or encode call.
struct JpegError {
    // Must stay the first member: libjpeg knows only the address of pub, and jpegErrorExit casts
    // that address back to the whole JpegError.
    jpeg_error_mgr pub;
    // Set by setjmp in runJpeg or writeJpegImpl, and usable only while that call is still running.
    jmp_buf jump;
    // Lives outside the libjpeg struct, so it can still be logged after that struct is destroyed.
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted first, while cinfo is intact, and then setjmp returns 1 in the caller's
// frame. The jump runs no destructors, so frames between the two must not own C++ objects;
// jpegBody holds only plain pointers, numbers and arrays for this reason.
[[noreturn]] void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    longjmp(err->jump, 1);
}

// Warnings that mean pixels are missing or garbled end the decode: a truncated part must not pass
// for a picture with a grey tail.
void jpegEmitMessage(j_common_ptr cinfo, int level) {
    // Levels from 0 up are trace messages and are dropped; a negative level is a warning about the
    // data.
    if (level >= 0) return;
    int code = cinfo->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC ||
        code == JWRN_NOT_SEQUENTIAL || code == JWRN_HUFF_BAD_CODE) {
        // Does not return, so the count below is reached only by the milder warnings, after which
        // decoding goes on.
        jpegErrorExit(cinfo);
    }
    cinfo->err->num_warnings++;
}

// Replaces the library's default, which prints to stderr; errors reach the log through
// JpegError::message instead.
void jpegOutputMessage(j_common_ptr) {}

// Clears a decompress or compress struct and routes its errors to err. The recovery point itself must
// be set in the caller's frame, which is the one that calls libjpeg.
template <typename Info> void setupJpegError(Info& cinfo, JpegError& err) {
    // With everything zero, mem is null, so the destroy call in the recovery branch does nothing
    // if creating the struct is what failed.
    std::memset(&cinfo, 0, sizeof cinfo);
    // Fills in every default handler, so the three replacements have to come after it. The create
    // calls keep err while they reset the rest, which is why this can run before them.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegErrorExit;
    err.pub.emit_message = jpegEmitMessage;
    err.pub.output_message = jpegOutputMessage;
    err.message[0] = '\0';
}

// Where decoded JPEG rows go.
struct JpegTarget {
    // One byte per pixel instead of RGBA.
    bool grey = false;
    // Stops after the size checks; neither vec nor dest is needed then.
    bool headerOnly = false;
    int expectWidth = -1; // -1: any size
    int expectHeight = -1;
    // Either a vector sized here to width x height x channels ...
    std::vector<unsigned char>* vec = nullptr;
    // ... or grey samples scattered into a caller's buffer.
    unsigned char* dest = nullptr;
    // Bytes available at dest; jpegBody checks it before the first write.
    std::size_t destSize = 0;
    // Bytes from one sample to the next. Stride 4 with offset 3 fills the alpha bytes of an RGBA
    // picture and leaves its colours alone.
    int stride = 1;
    int offset = 0;
    // Results.
    int width = 0;
    int height = 0;
    // Filled when jpegBody itself refuses; errors raised by the library use JpegError::message.
    char reason[96] = {0};
};

// Runs after the header is read; false (with a reason) stops the decode. No libjpeg errors are raised
// from here except through the library calls.
__attribute__((noinline)) bool jpegBody(jpeg_decompress_struct& cinfo, JpegTarget& t) {
    // Has to be chosen before the output dimensions are computed, as the component count follows
    // from it. JCS_EXT_RGBA is a libjpeg-turbo colour space whose fourth byte is filled with 255.
    cinfo.out_color_space = t.grey ? JCS_GRAYSCALE : JCS_EXT_RGBA;
    // Gives the output size without starting the decompressor, so a refused size costs no decoding
    // memory.
    jpeg_calc_output_dimensions(&cinfo);
    // Kept in 64 bits so that w * h and the sample positions below do not overflow an int.
    const long long w = cinfo.output_width;
    const long long h = cinfo.output_height;
    if (!ImageCodec::sizeAccepted(w, h)) {
        std::snprintf(t.reason, sizeof t.reason, "size %lldx%lld not accepted", w, h);
        return false;
    }
    t.width = static_cast<int>(w);
    t.height = static_cast<int>(h);
    if ((t.expectWidth >= 0 && t.expectWidth != t.width) ||
        (t.expectHeight >= 0 && t.expectHeight != t.height)) {
        std::snprintf(t.reason, sizeof t.reason, "size %dx%d, expected %dx%d", t.width, t.height,
                      t.expectWidth, t.expectHeight);
        return false;
    }
    // Comes ahead of the buffer checks because a size query has no buffer; runJpeg destroys the
    // unfinished decoder.
    if (t.headerOnly) return true;
    const int channels = t.grey ? 1 : 4;
    const std::size_t rowBytes = static_cast<std::size_t>(w) * channels;
    if (t.vec) {
        // Sized only now that the dimensions are accepted. The vector belongs to the caller, so a
        // later jump out of libjpeg does not leak it.
        t.vec->assign(rowBytes * static_cast<std::size_t>(h), 0);
    } else {
        // The last sample lands at ((w*h - 1) * stride + offset).
        const std::size_t need = (static_cast<std::size_t>(w * h) - 1) * t.stride + t.offset + 1;
        // For 2x2 pixels with stride 4 and offset 3, need is (4 - 1) * 4 + 3 + 1 = 16, exactly an
        // RGBA buffer of that size. w * h is at least 1 here, so the subtraction cannot wrap.
        if (!t.dest || t.stride < 1 || t.offset < 0 || need > t.destSize) {
            std::snprintf(t.reason, sizeof t.reason, "output buffer too small");
            return false;
        }
    }
    jpeg_start_decompress(&cinfo);
    // The row size was worked out from channels, so any other count would make the library write
    // rows of a different length.
    if (static_cast<int>(cinfo.output_components) != channels) {
        std::snprintf(t.reason, sizeof t.reason, "unexpected %d components", cinfo.output_components);
        return false;
    }
    JSAMPARRAY scratch = nullptr;
    if (!t.vec) {
        // Memory from the decoder's own image pool: jpeg_destroy_decompress frees it on both the
        // normal and the error path.
        scratch = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                             static_cast<JDIMENSION>(rowBytes), kJpegRowsPerRead);
    }
    JSAMPROW rows[kJpegRowsPerRead];
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        // Keeps the last batch within the picture: 40 rows are asked for as 16, 16 and 8 when each
        // read is filled.
        const JDIMENSION want = std::min<JDIMENSION>(kJpegRowsPerRead, cinfo.output_height - first);
        for (JDIMENSION i = 0; i < want; ++i) {
            // With a vector the rows are decoded straight into place; otherwise they pass through
            // scratch and are scattered below.
            rows[i] = t.vec ? t.vec->data() + (first + i) * rowBytes : scratch[i];
        }
        const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows, want);
        // Without this a read that yields nothing would leave output_scanline where it is and the
        // loop would never end.
        if (got == 0) {
            std::snprintf(t.reason, sizeof t.reason, "no rows decoded");
            return false;
        }
        if (!t.vec) {
            for (JDIMENSION i = 0; i < got; ++i) {
                // Start of the row's first sample: the rows above account for (first + i) * w
                // samples, each stride bytes apart.
                unsigned char* out = t.dest + static_cast<std::size_t>(first + i) * w * t.stride + t.offset;
                const unsigned char* in = scratch[i];
                // Same result as the general loop below, with a step that is constant at compile
                // time.
                if (t.stride == 4) {
                    // The split-picture case: alpha into every fourth byte.
                    for (long long x = 0; x < w; ++x)
                        out[x * 4] = in[x];
                } else {
                    for (long long x = 0; x < w; ++x)
                        out[x * t.stride] = in[x];
                }
            }
        }
    }
    // Reads on to the end marker, so a stream cut off after its last row still fails here through
    // jpegEmitMessage.
    jpeg_finish_decompress(&cinfo);
    return true;
}

// Runs one decode from header to cleanup and logs the reason for a failure. The output named by
// the target may be partly written when this returns false, so callers must discard it.
bool runJpeg(const unsigned char* data, std::size_t size, JpegTarget& t) {
    if (!data || size == 0) {
        log("ImageCodec: JPEG decode failed: no data");
        return false;
    }
    jpeg_decompress_struct cinfo;
    JpegError jerr;
    setupJpegError(cinfo, jerr);
    // Returns 0 when set and 1 when a libjpeg call below fails. It has to be in this frame, which
    // stays alive during all those calls. Nothing assigned after it, such as ok, is read in this
    // branch.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_decompress(&cinfo);
        log("ImageCodec: JPEG decode failed: %s", jerr.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // The bytes are read in place, not copied, so data must stay valid until the decoder is
    // destroyed.
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    // TRUE makes a stream that holds only tables and no picture an error.
    jpeg_read_header(&cinfo, TRUE);
    const bool ok = jpegBody(cinfo, t);
    // Also correct when jpegBody stopped midway: destroying drops an unfinished decode together
    // with its pools.
    jpeg_destroy_decompress(&cinfo);
    if (!ok) log("ImageCodec: JPEG decode failed: %s", t.reason);
    return ok;
}

// ---- PNG writing through libpng's full interface (text chunks), errors through its recovery point.
struct PngErrorContext {
    char message[160] = {0};
};

// The message is copied before the jump because libpng may have built it in a buffer on its own
// stack. Control then resumes at the setjmp in writePngCore.
[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    auto* ctx = static_cast<PngErrorContext*>(png_get_error_ptr(png));
    if (ctx) std::snprintf(ctx->message, sizeof ctx->message, "%s", message ? message : "");
    png_longjmp(png, 1);
}

// Warnings do not stop the write and are not reported.
void pngWarning(png_structp, png_const_charp) {}

// Called by libpng for each piece of output; the pieces arrive in file order, so appending them
// builds the whole file.
void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Must be supplied although there is nothing to flush: given a null flush function, libpng would
// treat the vector pointer as a FILE and flush that.
void pngFlushNothing(png_structp) {}

// The libpng calls, behind a recovery point; only pointers cross it, so nothing can be clobbered.
__attribute__((noinline)) bool writePngCore(FILE* file, std::vector<unsigned char>* mem,
                                            const unsigned char* pixels, int width, int height, int channels,
                                            png_text* chunks, int chunkCount,
                                            const ImageCodec::PngCompression* compression,
                                            PngErrorContext* ctx) {
    // Null when the writer cannot be set up. pngError need not have run by then, so the message
    // that the caller put into ctx beforehand stands.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, ctx, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Every libpng error from here on lands in this branch. png and info were set earlier and do
    // not change afterwards, so both are still valid for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    if (file) {
        png_init_io(png, file);
    } else {
        // The vector becomes the io pointer that pngWriteToVector fetches back.
        png_set_write_fn(png, mem, pngWriteToVector, pngFlushNothing);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // A negative level, strategy or filter set leaves libpng's own choice. All three have to be
    // settled before the first row is written.
    if (compression->level >= 0) png_set_compression_level(png, compression->level);
    if (compression->strategy >= 0) png_set_compression_strategy(png, compression->strategy);
    if (compression->filters >= 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, compression->filters);
    // Set before png_write_info, which puts these text chunks ahead of the pixel data.
    if (chunkCount > 0) png_set_text(png, info, chunks, chunkCount);
    png_write_info(png, info);
    // Rows are packed with no padding between them; callers must supply pixels laid out this way.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * rowBytes));
    }
    // Finishes the file with the IEND chunk; without it readers would see a truncated PNG.
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Common path of writePng and encodePng: checks the input, prepares the text chunks and runs
// writePngCore, which writes to file when it is set and to mem otherwise. On failure error, if
// given, receives the reason, and output already written stays there for the caller to deal with.
bool writePngImpl(FILE* file, std::vector<unsigned char>* mem, const unsigned char* pixels, int width,
                  int height, int channels, const ImageCodec::PngTexts& texts,
                  const ImageCodec::PngCompression& compression, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!pixels || width <= 0 || height <= 0) return fail("empty picture");
    if (channels != 3 && channels != 4) return fail("unsupported channel count");
    if (!ImageCodec::sizeAccepted(width, height)) return fail("picture too large");

    // Held in this frame, outside the one libpng jumps back to, so it is destroyed normally after
    // an error. The entries point into texts, which must outlive the call.
    std::vector<png_text> chunks(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::memset(&chunks[i], 0, sizeof chunks[i]);
        chunks[i].compression = PNG_TEXT_COMPRESSION_NONE;
        chunks[i].key = const_cast<char*>(texts[i].first.c_str());
        chunks[i].text = const_cast<char*>(texts[i].second.c_str());
        chunks[i].text_length = texts[i].second.size();
    }
    PngErrorContext ctx;
    // The default reason, for failures that happen before libpng can report one; pngError
    // overwrites it.
    std::snprintf(ctx.message, sizeof ctx.message, "cannot create the PNG writer");
    if (!writePngCore(file, mem, pixels, width, height, channels, chunks.data(),
                      static_cast<int>(chunks.size()), &compression, &ctx)) {
        return fail(ctx.message);
    }
    return true;
}

// Writes to file when it is set, otherwise to memory that libjpeg allocates and returns through
// memOut and memSize. Accepts grey, RGB or RGBA rows without padding.
bool writeJpegImpl(FILE* file, unsigned char** memOut, unsigned long* memSize, const unsigned char* pixels,
                   int width, int height, int channels, int quality) {
    if (!pixels || width <= 0 || height <= 0 || !ImageCodec::sizeAccepted(width, height)) return false;
    if (channels != 1 && channels != 3 && channels != 4) return false;
    jpeg_compress_struct cinfo;
    JpegError jerr;
    setupJpegError(cinfo, jerr);
    // The counterpart of the recovery point in runJpeg; it has to precede jpeg_create_compress,
    // which can already fail.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&cinfo);
        log("ImageCodec: JPEG encode failed: %s", jerr.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    if (file) {
        jpeg_stdio_dest(&cinfo, file);
    } else {
        jpeg_mem_dest(&cinfo, memOut, memSize);
    }
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = channels;
    // JPEG stores no alpha, so for four channels the fourth byte of each pixel is skipped, not
    // blended.
    cinfo.in_color_space = channels == 1 ? JCS_GRAYSCALE : (channels == 3 ? JCS_RGB : JCS_EXT_RGBA);
    // Derives its settings from in_color_space, so that must be set first, and the quality after
    // it or it would be reset.
    jpeg_set_defaults(&cinfo);
    // libjpeg clamps quality to 1..100; TRUE keeps the quantisation tables within the 8-bit range
    // of baseline JPEG.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which makes it both the loop counter and
        // the row index.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Flushes the remaining data; for memory output this is what sets the final pointer and size.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// ---- The plain-PNG reader. zlib's own Adler-32 check of the pixel data took more time than the
// inflate itself; the stream is inflated with that check off and the sum taken here, 16 or 32 bytes a
// step.
constexpr uint32_t kAdlerBase = 65521;
// The most bytes whose sums cannot overflow 32 bits between two reductions (zlib's NMAX, 347 x 16).
constexpr std::size_t kAdlerBlock = 5552;

// Within one block: the bytes, each byte times the steps of s2 it takes part in within its step, and the
// byte sums of the steps before each step.
struct AdlerSums {
    uint64_t bytes = 0;
    uint64_t weighted = 0;
    uint64_t before = 0;
};

// Adds the 32-bit lanes up in 64 bits. The lanes themselves cannot overflow within one block: with
// 347 steps of 16 bytes, all 255, before reaches 4080 * (347 * 346 / 2) = 244,926,480.
template <std::size_t Lanes> AdlerSums addLanes(const uint32_t (&lanes)[3][Lanes]) {
    AdlerSums out;
    for (std::size_t l = 0; l < Lanes; ++l) {
        out.bytes += lanes[0][l];
        out.weighted += lanes[1][l];
        out.before += lanes[2][l];
    }
    return out;
}

#if defined(__SSE2__)
// Sums whole 16-byte steps for adlerInSteps; the caller must keep to one block of at most
// kAdlerBlock bytes. The first byte of a step is added to s2 sixteen times within it and the last
// byte once, hence weights 16 down to 1.
AdlerSums sumSteps16(const unsigned char* p, std::size_t steps) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i sums = zero, weighted = zero, before = zero;
    for (std::size_t i = 0; i < steps; ++i, p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Comes before sums is updated, so that it collects only the bytes of earlier steps.
        before = _mm_add_epi32(before, sums);
        // The difference against zero is the plain sum of each 8 bytes, left in two of the four
        // lanes; the other two stay zero.
        sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
        // Bytes are widened to 16 bits, multiplied by their weights and added in pairs into 32-bit
        // lanes.
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), firstWeights));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), lastWeights));
    }
    alignas(16) uint32_t lanes[3][4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes[0]), sums);
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes[1]), weighted);
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes[2]), before);
    return addLanes(lanes);
}
#endif

#if defined(__x86_64__)
// 32 bytes a step where the processor has AVX2.
__attribute__((target("avx2"))) AdlerSums sumSteps32(const unsigned char* p, std::size_t steps) {
    // Same scheme as sumSteps16 with weights 32 down to 1. It is compiled for AVX2 regardless of
    // the build's target, so it may be called only after the processor check in adler32Of.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
                                             16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    __m256i sums = zero, weighted = zero, before = zero;
    for (std::size_t i = 0; i < steps; ++i, p += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        before = _mm256_add_epi32(before, sums);
        sums = _mm256_add_epi32(sums, _mm256_sad_epu8(bytes, zero));
        // The first multiply adds pairs into signed 16 bits with saturation. The largest pair is
        // 255 * 32 + 255 * 31 = 16065, well below 32767, so nothing is clipped; multiplying by
        // ones then widens to 32 bits.
        weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(bytes, weights), ones));
    }
    alignas(32) uint32_t lanes[3][8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes[0]), sums);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes[1]), weighted);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes[2]), before);
    return addLanes(lanes);
}
#endif

// Blocks of whole steps of width bytes summed by sumSteps (none when it is null), the rest a byte at a
// time, reduced after each block.
uint32_t adlerInSteps(uint32_t adler, const unsigned char* p, std::size_t n, std::size_t width,
                      AdlerSums (*sumSteps)(const unsigned char*, std::size_t)) {
    // The running value packs two sums: s1 is one plus all the bytes, s2 the sum of s1 after each
    // byte, both modulo 65521.
    uint64_t s1 = adler & 0xffff;
    uint64_t s2 = adler >> 16;
    while (n > 0) {
        const std::size_t block = std::min(n, kAdlerBlock);
        n -= block;
        const std::size_t steps = sumSteps ? block / width : 0;
        if (steps > 0) {
            const AdlerSums sums = sumSteps(p, steps);
            // The byte loop in closed form; it needs s1 from before the steps, so s1 is updated
            // after it. Two 16-byte steps of ones from s1 = 1, s2 = 0 give before 16 and weighted
            // 272, so s2 = 32 + 256 + 272 = 560 and s1 = 33, as byte by byte.
            s2 += s1 * (width * steps) + width * sums.before + sums.weighted;
            s1 += sums.bytes;
            p += steps * width;
        }
        // Takes what whole steps leave over: a full block of 5552 bytes is 173 steps of 32 and 16
        // single bytes.
        for (std::size_t rest = block - steps * width; rest > 0; --rest) {
            s1 += *p++;
            s2 += s1;
        }
        s1 %= kAdlerBase;
        s2 %= kAdlerBase;
    }
    return static_cast<uint32_t>(s2 << 16 | s1);
}

// Continues the sum from adler, so data may be fed in parts; a new stream starts from 1. The
// variants differ only in speed.
uint32_t adler32Of(uint32_t adler, const unsigned char* p, std::size_t n) {
#if defined(__x86_64__)
    // The processor is asked once; the language makes this first initialisation thread-safe.
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) return adlerInSteps(adler, p, n, 32, sumSteps32);
#endif
#if defined(__SSE2__)
    return adlerInSteps(adler, p, n, 16, sumSteps16);
#else
    return adlerInSteps(adler, p, n, 1, nullptr);
#endif
}

// PNG chunk fields and the zlib check sum store the high byte first: 00 00 01 00 reads as 256.
// Widening before the shift keeps a high top byte out of the sign bit of an int.
uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Far below libpng's own limits on a side, so that nothing it refuses passes here.
constexpr uint32_t kPlainMaxSide = 16384;

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. Ties go to a,
// then b, as PNG requires; another order would corrupt pixels. With a = 11, b = 8, c = 10 the
// target is 9, b and c are both 1 away, and b wins.
uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// One row's filter undone into RGBA: raw holds the row's Channels-byte pixels after its filter byte,
// up the row above in RGBA (null for the first). dest may lie before raw in the same buffer: each byte
// is read before any write can reach it.
template <int Channels>
void unfilterRow(unsigned filter, const unsigned char* raw, unsigned char* dest, const unsigned char* up,
                 std::size_t width) {
    // Filter 2 adds the row above, which counts as zeros for the first row, so there it is a plain
    // copy too.
    if (filter == 0 || (filter == 2 && !up)) {
        if constexpr (Channels == 4) {
            // memmove, not memcpy, because the two ranges overlap when decodePlainPng works within
            // one buffer.
            std::memmove(dest, raw, width * 4);
        } else {
            for (std::size_t x = 0; x < width; ++x) {
                // All three bytes are read before the first write, which may land on this same
                // pixel's source bytes near the end of the buffer.
                const unsigned char r = raw[x * 3], g = raw[x * 3 + 1], b = raw[x * 3 + 2];
                dest[x * 4] = r;
                dest[x * 4 + 1] = g;
                dest[x * 4 + 2] = b;
                dest[x * 4 + 3] = 255;
            }
        }
        return;
    }
    for (std::size_t x = 0; x < width; ++x) {
        for (int k = 0; k < Channels; ++k) {
            // Neighbours come from finished RGBA output, hence the step of 4 even for RGB input;
            // those outside the picture count as 0.
            const int a = x > 0 ? dest[(x - 1) * 4 + k] : 0;
            const int b = up ? up[x * 4 + k] : 0;
            const int c = x > 0 && up ? up[(x - 1) * 4 + k] : 0;
            int value = raw[x * Channels + k];
            switch (filter) {
            case 1:
                value += a;
                break;
            case 2:
                value += b;
                break;
            case 3:
                // Added as ints, so the carry survives the halving: 200 and 100 give 150.
                value += (a + b) >> 1;
                break;
            // Means filter 4 here, since decodePlainPng refuses larger values before calling.
            default:
                value += paeth(a, b, c);
                break;
            }
            // Filters work modulo 256, so dropping the high bits is intended: 250 + 10 becomes 4.
            dest[x * 4 + k] = static_cast<unsigned char>(value);
        }
        if constexpr (Channels == 3) dest[x * 4 + 3] = 255;
    }
}

// The thirteen bytes of an IHDR chunk's body in the plain form: a size the decoder takes, 8-bit RGB or
// RGBA, not interlaced.
bool plainHeaderFields(const unsigned char* header, uint32_t& width, uint32_t& height,
                       std::size_t& channels) {
    // Both are written before any check, so they mean nothing when the result is false.
    width = bigEndian32(header);
    height = bigEndian32(header + 4);
    const unsigned depth = header[8], colour = header[9];
    // Bytes 10 to 12 are the compression, filter and interlace methods. The limit on the sides
    // also bounds the inflated size at (16384 * 4 + 1) * 16384 = 1,073,758,208 bytes, which fits
    // zlib's 32-bit counters.
    if (width == 0 || height == 0 || width > kPlainMaxSide || height > kPlainMaxSide ||
        !ImageCodec::sizeAccepted(width, height) || depth != 8 || (colour != 2 && colour != 6) ||
        header[10] != 0 || header[11] != 0 || header[12] != 0) {
        return false;
    }
    channels = colour == 6 ? 4 : 3;
    return true;
}

// A plain file's chunks: IHDR, then IDATs, then IEND at the very end, each of whole length with its CRC
// right, and a header of 8-bit RGB or RGBA, not interlaced.
struct PlainLayout {
    // Points at the chunk's length field inside the caller's bytes, which must outlive the layout.
    const unsigned char* firstData = nullptr; // the first IDAT chunk
    const unsigned char* endData = nullptr;   // the IEND chunk
    uint32_t width = 0;
    uint32_t height = 0;
    std::size_t channels = 0;
    // Each row is preceded by its filter byte, so an RGB row 2 pixels wide takes 7 bytes.
    std::size_t stride() const { return width * channels + 1; }
    std::size_t filtered() const { return stride() * height; }
};

// Walks the chunks from behind the signature and checks each one. Any other chunk, even a harmless
// text one, gives false, which means "leave it to libpng" and not "broken". Expects a freshly made
// layout.
bool readPlainLayout(const unsigned char* data, std::size_t size, PlainLayout& layout) {
    if (!data || ImageCodec::detectFormat(data, size) != ImageCodec::Format::PNG) return false;
    std::size_t at = 8;
    const unsigned char* header = nullptr;
    while (!layout.endData) {
        // 12 bytes is the smallest chunk: length, type and CRC. at never passes size, so the
        // subtraction cannot wrap.
        if (size - at < 12) return false;
        const uint32_t length = bigEndian32(data + at);
        // Compares by subtraction, as at + 12 + length might overflow on a 32-bit size_t. PNG
        // limits a chunk to 2^31 - 1 bytes.
        if (length > 0x7fffffffu || size - at - 12 < length) return false;
        const unsigned char* type = data + at + 4;
        // The CRC covers the type and the body but not the length field.
        if (crc32(0, type, length + 4) != bigEndian32(type + 4 + length)) return false;
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
            header = type + 4;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // Only the first is remembered. As every other type is refused, the chunks from here
            // to endData are all IDATs, which inflatePlain relies on.
            if (!layout.firstData) layout.firstData = data + at;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (!layout.firstData || length != 0) return false;
            layout.endData = data + at;
        } else {
            return false;
        }
        at += 12 + length;
    }
    // Bytes after IEND also disqualify the file.
    if (at != size) return false;
    return plainHeaderFields(header, layout.width, layout.height, layout.channels);
}

// Inflates the layout's IDAT bodies: false unless the stream, its window declared as above, gives exactly
// the filtered rows, ends with the last body and its Adler-32 is right. With out, the rows go there
// (layout.filtered() bytes); without, they pass through a small buffer and only their filter bytes are
// looked at, each of which must be one of the five.
bool inflatePlain(const PlainLayout& layout, unsigned char* out) {
    const std::size_t size = layout.filtered();
    z_stream stream{};
    // Failures after this clear ok instead of returning, so that inflateEnd is reached and frees
    // zlib's state.
    if (inflateInit(&stream) != Z_OK) return false;
    // Must follow inflateInit. zlib still consumes the four bytes of the sum but no longer
    // compares them, so the comparison at the end of this function is the only one.
    inflateValidate(&stream, 0);
    // Kept by the thread: zlib copies its 32 KB window out of each part, so parts are large. Not zeroed
    // (inflate writes before anything reads), so a small picture touches only the pages it fills.
    constexpr std::size_t kPass = 256 * 1024;
    thread_local std::unique_ptr<unsigned char[]> pass;
    // Needed only when checking; a thread keeps the buffer for its later checks.
    if (!out && !pass) pass.reset(new unsigned char[kPass]);
    std::size_t produced = 0; // without out: the bytes that have gone through the pass buffer
    uint32_t adler = 1;
    // Position of the next filter byte counted from the start of the filtered data, not of the
    // pass buffer.
    std::size_t nextFilter = 0;
    bool ok = true;
    if (out) {
        // One window over the whole output, so inflate can never write past the expected size.
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(size);
    }
    auto inflateSome = [&] {
        if (out) return inflate(&stream, Z_NO_FLUSH);
        stream.next_out = pass.get();
        // Never offers more room than the picture still needs. At zero room, inflate can finish
        // the stream, but surplus data gets stuck and is reported as an error.
        stream.avail_out = static_cast<uInt>(std::min(kPass, size - produced));
        const int rc = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = static_cast<std::size_t>(stream.next_out - pass.get());
        adler = adler32Of(adler, pass.get(), made);
        // Rows may straddle two passes. With a stride of 65,537 a full first pass of 262,144 bytes
        // checks positions 0, 65,537, 131,074 and 196,611; the next, 262,148, is found at index 4
        // of the second pass.
        for (; nextFilter < produced + made; nextFilter += layout.stride())
            if (pass[nextFilter - produced] > 4) ok = false;
        produced += made;
        return rc;
    };
    bool ended = false;
    bool headerSeen = false;
    unsigned char trailer[4] = {};
    for (const unsigned char* at = layout.firstData; ok && at < layout.endData;) {
        const uint32_t length = bigEndian32(at);
        const unsigned char* body = at + 8;
        // Moves on past the 8 bytes of length and type, the body and the CRC; readPlainLayout has
        // already verified that it all lies within the data.
        at = body + length + 4;
        // Empty IDATs are legal, and skipping them guarantees that body[0] exists for the header
        // check.
        if (length == 0) continue;
        if (ended) {
            ok = false; // data after the stream's end
            break;
        }
        if (!headerSeen) {
            // Deflate with a 32 KB window, or a smaller one that holds all the rows (libpng writes such for
            // small pictures): no distance can then reach further back here than in libpng's window.
            headerSeen = true;
            // The low half of the first byte names the method, 8 for deflate, and the high half
            // the window: 0x78 gives 15 bits, while 0x58 gives 13 and passes only if the rows take
            // at most 8192 bytes.
            const unsigned windowBits = (body[0] >> 4) + 8u;
            if ((body[0] & 0x0f) != 8 || windowBits > 15 ||
                (windowBits < 15 && size > (std::size_t{1} << windowBits)))
                ok = false;
        }
        // The last four bytes of the bodies are the stream's check sum.
        for (uint32_t i = length >= 4 ? length - 4 : 0; i < length; ++i) {
            // Shifts by one for each byte, so the sum is put together even when it is split
            // between chunks: a last body of one byte keeps three from the bodies before it.
            std::memmove(trailer, trailer + 1, 3);
            trailer[3] = body[i];
        }
        stream.next_in = const_cast<unsigned char*>(body);
        stream.avail_in = length;
        while (ok && stream.avail_in > 0) {
            const int rc = inflateSome();
            if (rc == Z_STREAM_END) {
                ended = true;
                // Leftover input in the same body means bytes after the end of the stream.
                if (stream.avail_in != 0) ok = false;
                break;
            }
            if (rc != Z_OK) ok = false; // an error, or more data than the picture holds
        }
    }
    inflateEnd(&stream);
    // inflateSome counts only what goes through the pass buffer; with out the amount follows from
    // the room left.
    if (out) produced = size - stream.avail_out;
    if (!ok || !ended || produced != size) return false;
    // Taken over the filtered bytes, so it has to happen before decodePlainPng overwrites them
    // with pixels.
    if (out) adler = adler32Of(1, out, size);
    return adler == bigEndian32(trailer);
}

} // namespace

// Looks only at the first 33 bytes: signature 8, length 4, type 4, header 13 and CRC 4. True says
// the header is of the plain form; the rest of the file may still fail checkPlainPng.
bool ImageCodec::readPlainPngHeader(const unsigned char* data, std::size_t size, int& width, int& height,
                                    bool& hasAlpha) {
    if (!data || size < 33 || detectFormat(data, size) != Format::PNG || bigEndian32(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0 || crc32(0, data + 12, 17) != bigEndian32(data + 29)) {
        return false;
    }
    uint32_t w = 0, h = 0;
    std::size_t channels = 0;
    // Uses locals, so the caller's variables change only on success.
    if (!plainHeaderFields(data + 16, w, h, channels)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    hasAlpha = channels == 4;
    return true;
}

// Goes through the same layout and inflate steps as decodePlainPng, filter bytes included, without
// storing pixels; a file that passes will therefore decode there to the reported size.
bool ImageCodec::checkPlainPng(const unsigned char* data, std::size_t size, int& width, int& height,
                               bool& hasAlpha) {
    PlainLayout layout;
    if (!readPlainLayout(data, size, layout) || !inflatePlain(layout, nullptr)) return false;
    width = static_cast<int>(layout.width);
    height = static_cast<int>(layout.height);
    hasAlpha = layout.channels == 4;
    return true;
}

// Fails without logging, since decodePng then tries libpng, and leaves out empty in that case.
bool ImageCodec::decodePlainPng(const unsigned char* data, std::size_t size, Decoded& out) {
    out = Decoded();
    PlainLayout layout;
    if (!readPlainLayout(data, size, layout)) return false;
    const std::size_t width = layout.width, height = layout.height, stride = layout.stride();
    const std::size_t filtered = layout.filtered();
    const std::size_t rgba = width * height * 4;
    // The filtered rows go to the end of the buffer, so that each row's RGBA, written from the front,
    // never reaches filtered bytes not yet read.
    std::vector<unsigned char> pixels(std::max(filtered, rgba));
    // For 2x2 RGB the filtered rows take 14 bytes and the pixels 16, so rows starts at 2. Row 0
    // writes bytes 0 to 7 while row 1's filter byte waits at 9 and its pixels at 10 to 15.
    unsigned char* rows = pixels.data() + (pixels.size() - filtered);
    if (!inflatePlain(layout, rows)) return false;
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* raw = rows + y * stride;
        // inflatePlain does not look at filter bytes when it is given an output, so they are
        // checked here before use.
        if (raw[0] > 4) return false;
        unsigned char* dest = pixels.data() + y * width * 4;
        // The row above has already been turned into RGBA, which is the form unfilterRow expects.
        const unsigned char* up = y > 0 ? dest - width * 4 : nullptr;
        if (layout.channels == 4) {
            unfilterRow<4>(raw[0], raw + 1, dest, up, width);
        } else {
            unfilterRow<3>(raw[0], raw + 1, dest, up, width);
        }
    }
    // Drops the surplus that filter bytes cause in RGBA pictures: 2x2 needs 18 bytes filtered and
    // 16 as pixels.
    pixels.resize(rgba);
    out.pixels = std::move(pixels);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.channels = 4;
    // Tells whether the file has an alpha channel, not whether any pixel is transparent.
    out.hasAlpha = layout.channels == 4;
    return true;
}

// For bytes checked earlier, whose size has already been reported. The result holds width x height
// x 4 bytes either way: if both decoders fail or the size differs, it is transparent black, so
// code that relies on the announced size still finds enough bytes.
std::vector<unsigned char> ImageCodec::decodeCheckedPlainPng(const std::vector<unsigned char>& bytes,
                                                             int width, int height) {
    Decoded decoded;
    if ((decodePlainPng(bytes.data(), bytes.size(), decoded) ||
         decodePngWithLibpng(bytes.data(), bytes.size(), decoded)) &&
        decoded.width == width && decoded.height == height) {
        return std::move(decoded.pixels);
    }
    return std::vector<unsigned char>(static_cast<std::size_t>(width) * height * 4, 0);
}

// libpng runs only after the plain reader declines, and it resets out itself; only its failures
// are logged.
bool ImageCodec::decodePng(const unsigned char* data, std::size_t size, Decoded& out) {
    return decodePlainPng(data, size, out) || decodePngWithLibpng(data, size, out);
}

// The signs are tested first, as a negative side would turn huge when cast. Sides of up to 32 bits
// cannot overflow the 64-bit product.
bool ImageCodec::sizeAccepted(long long width, long long height) {
    return width > 0 && height > 0 &&
           static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= kMaxPixels;
}

// Each length test precedes the comparison, so short input is never read past its end and ends up
// Unknown.
ImageCodec::Format ImageCodec::detectFormat(const unsigned char* data, std::size_t size) {
    if (!data) return Format::Unknown;
    static const unsigned char pngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 8 && std::memcmp(data, pngSig, 8) == 0) return Format::PNG;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPEG;
    // Bytes 4 to 7 hold the RIFF size and are left out of the comparison.
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0) {
        return Format::WEBP;
    }
    // The two byte orders of TIFF, little-endian and big-endian.
    if (size >= 4 && ((std::memcmp(data, "II*\0", 4) == 0) || std::memcmp(data, "MM\0*", 4) == 0)) {
        return Format::TIFF;
    }
    return Format::Unknown;
}

const char* ImageCodec::formatName(Format format) {
    switch (format) {
    case Format::PNG:
        return "PNG";
    case Format::JPEG:
        return "JPEG";
    case Format::WEBP:
        return "WebP";
    case Format::TIFF:
        return "TIFF";
    case Format::Unknown:
        break;
    }
    return "unknown";
}

// Handles every PNG kind that libpng reads, such as palette, grey, 16-bit or interlaced. This
// simplified interface returns errors as results, so no recovery point is needed.
bool ImageCodec::decodePngWithLibpng(const unsigned char* data, std::size_t size, Decoded& out) {
    out = Decoded();
    if (!data || detectFormat(data, size) != Format::PNG) {
        log("ImageCodec: PNG decode failed: not a PNG");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng refuses the struct unless the version is set after the clearing.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        log("ImageCodec: PNG decode failed: %s", image.message);
        png_image_free(&image);
        return false;
    }
    if (!sizeAccepted(image.width, image.height)) {
        log("ImageCodec: PNG decode failed: size %ux%u not accepted", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    // Must be read before the next line replaces the file's own format with the requested one.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    out.pixels.assign(PNG_IMAGE_SIZE(image), 0);
    // Row stride 0 means tightly packed rows. No background is needed because the alpha is kept.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        log("ImageCodec: PNG decode failed: %s", image.message);
        png_image_free(&image);
        out = Decoded();
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.channels = 4;
    out.hasAlpha = alpha;
    png_image_free(&image);
    return true;
}

// Produces opaque RGBA, or one byte per pixel with grey. The second reset drops pixels from a
// decode that broke off midway.
bool ImageCodec::decodeJpeg(const unsigned char* data, std::size_t size, Decoded& out, bool grey) {
    out = Decoded();
    JpegTarget t;
    t.grey = grey;
    t.vec = &out.pixels;
    if (!runJpeg(data, size, t)) {
        out = Decoded();
        return false;
    }
    out.width = t.width;
    out.height = t.height;
    out.channels = grey ? 1 : 4;
    out.hasAlpha = false;
    return true;
}

// Shares the size checks of a real decode, so a size that would be refused there is refused here
// too.
bool ImageCodec::readJpegSize(const unsigned char* data, std::size_t size, int& width, int& height) {
    JpegTarget t;
    t.grey = true;
    t.headerOnly = true;
    if (!runJpeg(data, size, t)) return false;
    width = t.width;
    height = t.height;
    return true;
}

// Writes one grey sample per pixel into the caller's buffer, stride bytes apart from offset on.
// Size and buffer are checked before the first write, but an error later in the stream leaves dest
// partly filled.
bool ImageCodec::decodeJpegGreyInto(const unsigned char* data, std::size_t size, int width, int height,
                                    unsigned char* dest, std::size_t destSize, int stride, int offset) {
    JpegTarget t;
    t.grey = true;
    t.expectWidth = width;
    t.expectHeight = height;
    t.dest = dest;
    t.destSize = destSize;
    t.stride = stride;
    t.offset = offset;
    return runJpeg(data, size, t);
}

bool ImageCodec::readWebpSize(const unsigned char* data, std::size_t size, int& width, int& height) {
    WebPBitstreamFeatures features;
    if (!data || size == 0 || WebPGetFeatures(data, size, &features) != VP8_STATUS_OK) {
        log("ImageCodec: WebP decode failed: unreadable header");
        return false;
    }
    if (!sizeAccepted(features.width, features.height)) {
        log("ImageCodec: WebP decode failed: size %dx%d not accepted", features.width, features.height);
        return false;
    }
    width = features.width;
    height = features.height;
    return true;
}

// Decodes into the caller's buffer; width and height must match the file exactly, normally as read
// by readWebpSize.
bool ImageCodec::decodeWebpInto(const unsigned char* data, std::size_t size, int width, int height,
                                int channels, unsigned char* dest, std::size_t destSize) {
    if (channels != 3 && channels != 4) return false;
    WebPDecoderConfig config;
    // Fails when the library's interface does not match the headers this was built with.
    if (!WebPInitDecoderConfig(&config)) return false;
    if (!data || size == 0 || WebPGetFeatures(data, size, &config.input) != VP8_STATUS_OK) {
        log("ImageCodec: WebP decode failed: unreadable header");
        return false;
    }
    if (config.input.width != width || config.input.height != height || !sizeAccepted(width, height)) {
        log("ImageCodec: WebP decode failed: size %dx%d, expected %dx%d", config.input.width,
            config.input.height, width, height);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    if (!dest || destSize < stride * static_cast<std::size_t>(height)) {
        log("ImageCodec: WebP decode failed: output buffer too small");
        return false;
    }
    config.output.colorspace = channels == 4 ? MODE_RGBA : MODE_RGB;
    // Makes libwebp write straight into dest, and keeps WebPFreeDecBuffer below from freeing it.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = dest;
    config.output.u.RGBA.stride = static_cast<int>(stride);
    config.output.u.RGBA.size = stride * static_cast<std::size_t>(height);
    const VP8StatusCode status = WebPDecode(data, size, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) {
        log("ImageCodec: WebP decode failed: status %d", static_cast<int>(status));
        return false;
    }
    return true;
}

// Decodes into a local vector that is moved out only on success, so out stays empty after any
// failure.
bool ImageCodec::decodeWebp(const unsigned char* data, std::size_t size, Decoded& out, int channels) {
    out = Decoded();
    WebPBitstreamFeatures features;
    if (channels != 3 && channels != 4) return false;
    if (!data || size == 0 || WebPGetFeatures(data, size, &features) != VP8_STATUS_OK) {
        log("ImageCodec: WebP decode failed: unreadable header");
        return false;
    }
    if (!sizeAccepted(features.width, features.height)) {
        log("ImageCodec: WebP decode failed: size %dx%d not accepted", features.width, features.height);
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(features.width) * features.height * channels);
    if (!decodeWebpInto(data, size, features.width, features.height, channels, pixels.data(),
                        pixels.size())) {
        return false;
    }
    out.pixels = std::move(pixels);
    out.width = features.width;
    out.height = features.height;
    out.channels = channels;
    // With three channels the file's alpha is dropped, so none is reported.
    out.hasAlpha = channels == 4 && features.has_alpha;
    return true;
}

bool ImageCodec::writePng(FILE* file, const unsigned char* pixels, int width, int height, int channels,
                          const PngTexts& texts, std::string* error) {
    return writePng(file, pixels, width, height, channels, texts, PngCompression{}, error);
}

// Reports through error and does not log; the file is left open, and may hold part of a PNG after
// a failure.
bool ImageCodec::writePng(FILE* file, const unsigned char* pixels, int width, int height, int channels,
                          const PngTexts& texts, const PngCompression& compression, std::string* error) {
    if (!file) {
        if (error) *error = "no file";
        return false;
    }
    return writePngImpl(file, nullptr, pixels, width, height, channels, texts, compression, error);
}

bool ImageCodec::encodePng(const unsigned char* pixels, int width, int height, int channels,
                           std::vector<unsigned char>& out) {
    return encodePng(pixels, width, height, channels, PngCompression{}, out);
}

// Unlike writePng, logs its failures.
bool ImageCodec::encodePng(const unsigned char* pixels, int width, int height, int channels,
                           const PngCompression& compression, std::vector<unsigned char>& out) {
    out.clear();
    std::string error;
    if (!writePngImpl(nullptr, &out, pixels, width, height, channels, {}, compression, &error)) {
        log("ImageCodec: PNG encode failed: %s", error.c_str());
        // Bytes written before the error are already in the vector and must not pass for a PNG.
        out.clear();
        return false;
    }
    return true;
}

// Leaves the file open for the caller; a failure can leave part of a picture in it.
bool ImageCodec::writeJpeg(FILE* file, const unsigned char* pixels, int width, int height, int channels,
                           int quality) {
    if (!file) return false;
    return writeJpegImpl(file, nullptr, nullptr, pixels, width, height, channels, quality);
}

bool ImageCodec::encodeJpeg(const unsigned char* pixels, int width, int height, int channels, int quality,
                            std::vector<unsigned char>& out) {
    out.clear();
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    const bool ok = writeJpegImpl(nullptr, &mem, &memSize, pixels, width, height, channels, quality);
    // libjpeg's buffer comes from malloc and cannot be adopted by a vector, so the bytes are
    // copied.
    if (ok && mem) out.assign(mem, mem + memSize);
    std::free(mem);
    return ok;
}

} // namespace engine
