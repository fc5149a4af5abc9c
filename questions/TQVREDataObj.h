#pragma once

#include <iosfwd>

#include "questions/ContainerElement.h"
#include "questions/QuestionFields.h"

inline constexpr ContainerElement::ClassId kQVREDataObjClassId = 256;

// One question as the question list holds it. The fields are public members
// (deleted, book, level, answer, reference, question, answers), also reachable as one
// QuestionFields value through Fields().
class TQVREDataObj : public ContainerElement, public QuestionFields {
 public:
  explicit TQVREDataObj(const QuestionFields& fields);
  explicit TQVREDataObj(UnsetFields unset) : QuestionFields(unset) {}  // fields hold anything

  QuestionFields& Fields() { return *this; }
  const QuestionFields& Fields() const { return *this; }

  ClassId ClassIdentifier() const override;
  const char* ClassName() const override;
  HashValueType HashValue() const override;
  bool IsEqual(const ContainerElement& other) const override;
  void PrintOn(std::ostream& out) const override;
};
