#pragma once
#include <QWidget>

class QWidget;
struct AppContext;

// The launcher: the hub from which the user reaches the three register apps,
// the help topic, the about and credits windows and the maker's web site.
// Closing it ends the program.
class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void openApp(const QString& instanceName);
    void imgPostaClick();
    void imgAttiClick();
    void imgAltriClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

    AppContext& m_ctx;
    QWidget* panContainer;
};
