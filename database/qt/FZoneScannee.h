#pragma once
// "Propriétés zone scannée": one column of a scanner of type 0 or 2.
#include <array>

#include "database/Scanner.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TGroupeRadio;
class TListeTabStrings;

class TFenZoneScannee : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `cibles`: rows (field or zone, type label); `formules`: rows offered to the formula editor.
    TFenZoneScannee(QWidget* proprietaire, TPtesColonneScanner* colonne, const TListeTabStrings* formules,
                    const TListeTabStrings* cibles, bool modeFiche, bool modeTache);

    std::array<QLabel*, 4> lblFichiers;
    std::array<QComboBox*, 4> cboFichiers;   // name, size, type, date
    QTimer* Timer;

protected:
    bool ValideOk() override;

private:
    bool EstFichier() const;
    void Dispose();
    void btnFormuleClick();

    TPtesColonneScanner* colonne_;
    const TListeTabStrings* formules_;
    const TListeTabStrings* cibles_;
    bool modeFiche_;
    bool modeTache_;
    bool chargement_ = true;

    // The controls, each named after its field.
    QLabel* lblChampCible;
    QComboBox* cboChampCible;
    QPushButton* btnFormule;
    QPlainTextEdit* memoAffValeurRemplacement;
    TGroupeRadio* grpTypeAction;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

extern TFenZoneScannee* FenZoneScannee;
