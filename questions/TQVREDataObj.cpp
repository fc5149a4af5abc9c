#include "questions/TQVREDataObj.h"

#include <ostream>

TQVREDataObj::TQVREDataObj(const QuestionFields& fields) : QuestionFields(fields) {}

ContainerElement::ClassId TQVREDataObj::ClassIdentifier() const { return kQVREDataObjClassId; }

const char* TQVREDataObj::ClassName() const { return "TQVREDataObj"; }

ContainerElement::HashValueType TQVREDataObj::HashValue() const { return 0; }

// Records are never compared by content: every one equals every other element.
bool TQVREDataObj::IsEqual(const ContainerElement&) const { return true; }

void TQVREDataObj::PrintOn(std::ostream& out) const { out << '"'; }
