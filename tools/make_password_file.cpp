// Writes the password file of a new installation: the default password of the
// build settings, enciphered with the program's own cipher.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include "common/Settings.h"
#include "shell/core/Crypt.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_password_file <path>\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // An installation keeps the password its users set: rebuilding never resets it.
    if (QFileInfo::exists(path)) return 0;
    try {
        Settings file(path);
        file.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                      TCrypt::Encripta(TCrypt::normalize(TCrypt::defaultPassword())));
        file.release();
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << "\n";
        return 1;
    }
    return 0;
}
