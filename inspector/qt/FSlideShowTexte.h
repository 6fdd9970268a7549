#pragma once
// The text slide-show dialogs: the zone's anchors and durations with the list of its slides,
// and one slide, whose tables, filter, sort and message come from the table chooser, the filter
// builder, the SQL editor and the formula editor. The installed TServiceSlideTexte of the
// program runs the first.
#include "zones/StrSlideTexte.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// One slide, edited in place on OK.
class TFenPtesSlideText : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenPtesSlideText(QWidget* proprietaire, TStrItemSlideTexte* slide);

protected:
    bool ValideOk() override;

private:
    void btnTablesCibleesClick();
    void btnFiltreClick();
    void btnTriClick();
    void btnMessageClick();

    TStrItemSlideTexte* slide_;
    // Working copies, given to the slide on OK.
    std::string jointure_;
    std::string tables_;
    std::string filtre_;
    std::string tri_;
    std::string message_;

    // The controls, each named after its field.
    QLineEdit* edtDescriptif;
    QPushButton* btnTablesCiblees;
    QLineEdit* edtTablesBDD;
    QPushButton* btnFiltre;
    QPlainTextEdit* memoFiltre;
    QPushButton* btnTri;
    QPlainTextEdit* memoTri;
    QPushButton* btnMessage;
    QPlainTextEdit* memoMessage;
    QLineEdit* edtNbEnregExtrait;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// The slides (edited in the buffer as the user works) and the zone's settings (written back on
// OK; the identifier and the position are shown only).
class TFenSlideShowTexte : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenSlideShowTexte(QWidget* proprietaire, TStrSlideTexte* slides, TParamSlideTexte* parametres);

protected:
    bool ValideOk() override;

private:
    void AjouteLigne(const TStrItemSlideTexte& s, int indice);
    void btnAjouterZoneClick();
    void btnModifierZoneClick();
    void btnSupprimerZoneClick();
    TStrSlideTexte* slides_;
    TParamSlideTexte* parametres_;

    // The controls, each named after its field.
    QLineEdit* edtId;
    QComboBox* cboAncrageHorizontal;
    QComboBox* cboAncrageVertical;
    QLineEdit* edtDureeMessage;
    QLineEdit* edtDureeAnimation;
    QTreeWidget* lstChamps;
    QPushButton* btnAjouterZone;
    QPushButton* btnModifierZone;
    QPushButton* btnSupprimerZone;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// The dialog as the text slide-show zone runs it, over the active window.
class TServiceSlideTexteQt : public TServiceSlideTexte {
public:
    bool Execute(TStrSlideTexte& slides, TParamSlideTexte& parametres) override;
};
