#pragma once
// The non-modal window that lists duplicate zone identifiers found while a QRB is saved: one row
// per identifier met again, with the type name of the zone that bears it again.
#include <QWidget>

#include "designer/DoublonsId.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class TFenDoublonsId : public QWidget {
public:
    // A window without owner, centred on the main form when there is one.
    explicit TFenDoublonsId(QWidget* proprietaire = nullptr);
    ~TFenDoublonsId() override;
    // Appends a row: the identifier, then the type name.
    void AjouteDoublon(const std::string& id, const std::string& texte);
    // Removes every row.
    void VideListe();

protected:
    // Empties the global pointer at once; the closed window frees itself.
    void closeEvent(QCloseEvent* e) override;

private:
    // The controls, each named after its field.
    QTreeWidget* lstDoublonsId;
    QPushButton* btnOK;
    QLabel* AutresInfos;
};

// The open window, null when none is open.
extern TFenDoublonsId* FenDoublonsId;

// Reports into the window, creating and showing it when needed.
class TRapportDoublonsQt : public TRapportDoublons {
public:
    void AjouteDoublon(const std::string& id, const std::string& texte) override;
    void VideListe() override;
};
