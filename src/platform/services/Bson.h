#pragma once
// The BSON document that the trade client's replies carry. Only the name is declared here,
// so that a header may name the type without the BSON library; a source that builds or
// reads a document includes <mongo/bson/bson.h>, and a class that carries one by value in
// its own interface includes it in a header that stays inside the libraries.

namespace mongo {
class BSONObj;
}

namespace bson {
using bo = mongo::BSONObj;
}
