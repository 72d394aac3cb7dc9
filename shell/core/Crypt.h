#pragma once
#include <QString>
#include <stdexcept>

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The password cipher: text to upper-case hexadecimal text and back. The key
// advances with the enciphered value in both directions.
class TCrypt {
public:
    struct Key {
        quint16 start, multiplier, addend;
    };
    static Key buildKey();  // the build settings' constants

    static QString Encripta(const QString& plain, Key key = buildKey());
    // Raises ConversionError when a pair of characters is not hexadecimal;
    // a last odd character is ignored.
    static QString Desencripta(const QString& cipher, Key key = buildKey());

    // The form in which a password is stored and compared: trimmed, a to z
    // upper-cased.
    static QString normalize(const QString& password);
    static QString defaultPassword();
};
