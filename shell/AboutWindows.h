#pragma once
#include "shell/dialogs/FixedDialog.h"

class LinkText;
struct AppContext;

// The about window: an e-mail link to the maker.
class TfrmInfo : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(AppContext& ctx, QWidget* parent = nullptr);

private:
    void lnkWebClick();

    AppContext& m_ctx;
    LinkText* lnkWeb;
};

// The credits window: the maker's credits picture and a link to the web site.
class TfrmSplash : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(AppContext& ctx, QWidget* parent = nullptr);

private:
    void lnkWebClick();

    AppContext& m_ctx;
    LinkText* lnkWeb;
};
