// Writes a whisper.cpp model file with hyper-parameters, mel filters and no
// tensors. whisper.cpp loads such a file as an empty model for testing and
// transcribes to empty text, at the cost of the dimensions it declares.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void put(FILE *f, int32_t v)
{
    std::fwrite(&v, sizeof v, 1, f);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "tiny") != 0 && std::strcmp(argv[2], "medium") != 0)) {
        std::fprintf(stderr, "usage: %s OUT.bin tiny|medium\n", argv[0]);
        return 2;
    }
    const bool medium = std::strcmp(argv[2], "medium") == 0;
    FILE *f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const uint32_t magic = 0x67676d6c; // "ggml"
    std::fwrite(&magic, sizeof magic, 1, f);
    const int32_t vocab = 51865; // multilingual, as medium is
    const int32_t audioCtx = 1500, textCtx = 448, mels = 80;
    const int32_t state = medium ? 1024 : 64;
    const int32_t heads = medium ? 16 : 1;
    const int32_t layers = medium ? 24 : 1;
    const int32_t ftype = medium ? 8 /* q5_0 */ : 1 /* f16 */;
    for (int32_t v : {vocab, audioCtx, state, heads, layers, textCtx, state, heads, layers, mels, ftype})
        put(f, v);

    const int32_t fft = 201;
    put(f, mels);
    put(f, fft);
    std::vector<float> filters(size_t(mels) * fft, 0.0f);
    for (int32_t m = 0; m < mels; ++m)
        filters[size_t(m) * fft + size_t(m) * 2 + 1] = 1.0f;
    std::fwrite(filters.data(), sizeof(float), filters.size(), f);

    // A short vocabulary; the loader names the remaining ids itself. The
    // decoder looks up the blank token " " (id 220 in Whisper's tokenizer).
    const int32_t words = 256;
    put(f, words);
    for (int32_t i = 0; i < words; ++i) {
        char word[16];
        const int len = i == 220 ? std::snprintf(word, sizeof word, " ") : std::snprintf(word, sizeof word, "w%d", i);
        put(f, len);
        std::fwrite(word, 1, size_t(len), f);
    }
    return std::fclose(f) == 0 ? 0 : 1;
}
