#pragma once
// Editor of the message task (kind 31): a simple message, a standard confirmation box or a box
// with two custom buttons; the message text is a formula.
#include "tasks/qt/FenLienBase.h"

class QLabel;
class TGroupeRadio;

class TFenMessage : public TFenLienBase {
    Q_OBJECT
public:
    // `sansChargement`: the stored parameters are not read (the dispatch passes false).
    TFenMessage(QWidget* proprietaire, const std::string* cle, std::string* recepteur, bool sansChargement);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void Charge(const TtplBlocQRB& bloc);
    void AppliqueVisibilite();
    void btnContenuMessageClick();

    std::string message_;
    TGroupeRadio* grpTypeMessage = nullptr;
    QLabel* lblTitre = nullptr;
    QLineEdit* edtTitre = nullptr;
    QLabel* lblBouton1 = nullptr;
    QLineEdit* edtBouton1 = nullptr;
    QLabel* lblBouton2 = nullptr;
    QLineEdit* edtBouton2 = nullptr;
    QPushButton* btnContenuMessage = nullptr;
    QLabel* lblInfos = nullptr;
    QLabel* lblInfosBtnAnnuler = nullptr;
    QLabel* images_[3] = {};
};
