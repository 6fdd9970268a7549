#pragma once
// The four tasks that hold only their key and kind word: navigation back, navigation history,
// the application's about window and log-out. Their editors are the frame and nothing more.
#include "tasks/qt/FenLienBase.h"

class TFenLienCleSeule : public TFenLienBase {
    Q_OBJECT
protected:
    TFenLienCleSeule(QWidget* proprietaire, const std::string* cle, std::string* recepteur, int code);
};

class TFenNavRetour : public TFenLienCleSeule {
    Q_OBJECT
public:
    TFenNavRetour(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
};

class TFenAffHistoNavigation : public TFenLienCleSeule {
    Q_OBJECT
public:
    TFenAffHistoNavigation(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
};

class TFenAffichageAProposDe : public TFenLienCleSeule {
    Q_OBJECT
public:
    TFenAffichageAProposDe(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
};

class TFenDeconnexion : public TFenLienCleSeule {
    Q_OBJECT
public:
    TFenDeconnexion(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
};
