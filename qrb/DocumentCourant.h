#pragma once
// Makes a document the current one (StructureQRBCourante) for the life of the object, then puts
// the previous one back, whichever way the scope ends.
#include "qrb/StructQRB.h"

class TDocumentCourant {
public:
    explicit TDocumentCourant(TStructureQRB* document) : precedent_(StructureQRBCourante)
    {
        StructureQRBCourante = document;
    }
    ~TDocumentCourant() { StructureQRBCourante = precedent_; }
    TDocumentCourant(const TDocumentCourant&) = delete;
    TDocumentCourant& operator=(const TDocumentCourant&) = delete;

private:
    TStructureQRB* precedent_;
};
