#pragma once
// The non-modal window that lists duplicate zone identifiers found while a QRB is saved.
#include <QWidget>

#include "designer/DoublonsId.h"

class QTreeWidget;

class TFenDoublonsId : public QWidget {
public:
    explicit TFenDoublonsId(QWidget* proprietaire = nullptr);
    ~TFenDoublonsId() override;
    void AjouteDoublon(const std::string& id, const std::string& texte);
    void VideListe();

    QTreeWidget* lstDoublons;
};

// The window while it exists (closing it frees it and clears the pointer).
extern TFenDoublonsId* FenDoublonsId;

// Reports into the window, creating and showing it when needed.
class TRapportDoublonsQt : public TRapportDoublons {
public:
    void AjouteDoublon(const std::string& id, const std::string& texte) override;
    void VideListe() override;
};
