// The settings file loaded from arbitrary bytes (any encoding, any damage):
// loading fails only on text that is not UTF-8 where UTF-8 is expected, and
// then leaves the file as it was; what is written back loads again into the
// same image.
#include "FuzzSupport.h"
#include "common/Settings.h"

#include <QUtf8StringView>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::scratchPath(QStringLiteral("Brenvale.ini"));
    fuzz::writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool utf16 = input.startsWith("\xFF\xFE") || input.startsWith("\xFE\xFF");
    const QByteArray utf8 = input.startsWith("\xEF\xBB\xBF") ? input.mid(3) : input;
    if (!utf16 && !QUtf8StringView(utf8).isValidUtf8()) {
        bool refused = false;
        try {
            Settings unreadable(path);
        } catch (const SettingsError&) {
            refused = true;
        }
        FUZZ_CHECK(refused, "text that is not UTF-8 is refused");
        FUZZ_CHECK(fuzz::readFile(path) == input, "a refused file is left as it was");
        return 0;
    }

    Settings settings(path);
    const QByteArray first = settings.serialize();
    FUZZ_CHECK(first.startsWith("\xEF\xBB\xBF") || first.startsWith("\xFF\xFE") || first.startsWith("\xFE\xFF"),
               "the written file begins with a byte-order mark");

    // The keys the mail register uses read and write on any image.
    const QString office = settings.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio"));
    settings.value(QStringLiteral("Numerazione Protocollo"), QStringLiteral("Inizio"));
    settings.setValue(QStringLiteral("Ormanza"), QStringLiteral("Ufficio"), office);
    settings.setValue(QStringLiteral("Numerazione Protocollo"), QStringLiteral("Indicazione Anno Solare"),
                      QStringLiteral("S\u00ec"));
    FUZZ_CHECK(settings.value(QStringLiteral("numerazione protocollo"), QStringLiteral("INDICAZIONE ANNO SOLARE")) ==
                   QStringLiteral("S\u00ec"),
               "a written key reads back, names without regard to case");

    // What is released loads into the same image and writes the same bytes.
    settings.release();
    const QByteArray written = fuzz::readFile(path);
    FUZZ_CHECK(written == settings.serialize(), "release writes the serialized image");
    Settings reloaded(path);
    FUZZ_CHECK(reloaded.serialize() == written, "a written file loads into the same image");
    FUZZ_CHECK(reloaded.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")) == office,
               "a value survives a write and a load");
    return 0;
}
