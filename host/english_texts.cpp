/*
 * Holds the host's English wording for the text codes that the library's modules declare in their
 * error_codes.h headers, which is why each of those headers is included here. Each entry pairs a
 * code with a UTF-16 literal, and the entries are grouped by the namespace of their codes. Besides
 * errors, the table words descriptions of jobs and actions, such as waiting for shared access, and
 * a few names of items. There is no logic here: the whole table is one constant, built from a
 * braced list.
 */
#include "addon/error_codes.h"
#include "async/error_codes.h"
#include "common/error_codes.h"
#include "host/text_bundle.h"
#include "items/error_codes.h"
#include "kiv/access/error_codes.h"
#include "kiv/error_codes.h"
#include "local_files/error_codes.h"
#include "protection/error_codes.h"
#include "serialization/error_codes.h"
#include "vfs/error_codes.h"

namespace Host {

// Numbered placeholders stand for arguments, counted from zero, so a translation may move them but
// must keep their numbers. Given Size, QWord and String, the text for a mismatched property reads:
// Property 'Size' should be of type 'QWord', not of type 'String'. The expected type thus comes
// before the actual one, as in the plain type mismatch. Punctuation depends on what is filled in:
// the reason in TEXT_CANNOT_PUT_UNIT is followed by a full stop and should bring none, while the
// second argument of TEXT_INVALID_UNIT stands after one, as a sentence of its own. Item names have
// no full stop.
constexpr TextBundle ENGLISH_TEXTS({
    {Common::TEXT_EMPTY_LOCATION, u"The location is empty."},
    {Common::TEXT_BAD_URI_SCHEME, u"The location does not start with a valid scheme."},
    {Common::TEXT_BAD_URI_HOST, u"The host of the location is not valid."},
    {Common::TEXT_BAD_URI_PORT, u"The port of the location is too large."},
    {Common::TEXT_BAD_URI_CHARACTER, u"The location holds a character that is not allowed in its place."},
    {Common::TEXT_NOT_HEX_DIGIT, u"A percent sign is not followed by two hexadecimal digits."},

    {Core::TEXT_COMPONENT_NOT_FOUND, u"Component '{0}' is not available."},
    {Core::TEXT_COMPONENT_BAD_CAST, u"Component '{0}' does not offer the interface '{1}'."},

    {Kiv::TEXT_TYPE_MISMATCH, u"A unit of type '{0}' was expected, not one of type '{1}'."},
    {Kiv::TEXT_PROPERTY_TYPE_MISMATCH, u"Property '{0}' should be of type '{1}', not of type '{2}'."},
    {Kiv::TEXT_NULL_ARGUMENT, u"A unit, a property or a trait was expected, but none was given."},
    {Kiv::TEXT_INDEX_OUT_OF_RANGE, u"The index is out of range."},
    {Kiv::TEXT_PROPERTY_NOT_FOUND, u"Property '{0}' is missing."},
    {Kiv::TEXT_TRAIT_NOT_FOUND, u"Trait '{0}' is missing."},
    {Kiv::TEXT_TRAIT_NOT_UNIQUE, u"There is more than one trait '{0}'."},
    {Kiv::TEXT_ASSIGN_PROPERTY_MISSING, u"Cannot assign: the target lacks a property of the source."},
    {Kiv::TEXT_ASSIGN_KIND_MISMATCH, u"Cannot assign: the units are of different types."},
    {Kiv::TEXT_ASSIGN_TRAIT_MISMATCH, u"Cannot assign: the target lacks a trait of the source."},

    {Kiv::TEXT_PATH_WITHOUT_DOT, u"The path '{0}' does not start with a dot."},
    {Kiv::TEXT_PATH_TOO_SHORT, u"The path '{0}' names no property."},
    {Kiv::TEXT_PATH_ENDS_IN_DOT, u"The path '{0}' ends in a dot."},
    {Kiv::TEXT_CANNOT_PUT_UNIT, u"Cannot put the unit: {0}."},
    {Kiv::TEXT_INVALID_BRANCH, u"There is no branch at '{0}'."},
    {Kiv::TEXT_NO_UNIT_AT_PATH, u"There is no unit at '{0}'."},
    {Kiv::TEXT_INVALID_UNIT, u"There is no unit for the key '{0}'. {1}"},
    {Kiv::TEXT_NO_PARENT_UNIT, u"There is no unit yet that '{0}' could belong to."},
    {Kiv::TEXT_UNKNOWN_PATTERN, u"There is no pattern '{0}'."},
    {Kiv::TEXT_BOUNDS_DIFFER_IN_KIND, u"The bounds of the range are of different types."},
    {Kiv::TEXT_WRONG_KIND_FOR_PATTERN, u"The pattern cannot work with a unit of this type."},
    {Kiv::TEXT_OBJECT_NOT_BOUND, u"The object has no unit or no unit factory."},
    {Kiv::TEXT_OBJECT_PROPERTY_NOT_FOUND, u"The object has no property '{0}'."},
    {Kiv::TEXT_OBJECT_PROPERTY_FAILED, u"Property '{0}' of the object cannot be processed."},
    {Kiv::TEXT_NO_DEFAULT_VALUE, u"The object has no default value."},

    {Async::TEXT_EXCLUSIVE_CAPTURE, u"Waiting for exclusive access."},
    {Async::TEXT_SHARED_CAPTURE, u"Waiting for shared access."},
    {Async::TEXT_IDLE_JOB, u"Waiting to be cancelled."},
    {Async::TEXT_JOB, u"Running an asynchronous operation."},
    {Async::TEXT_EXCEPTION, u"'{0}' has thrown an error."},
    {Async::TEXT_FINISH_OPERATION, u"Completing an action"},
    {Async::TEXT_PERFORM_OPERATION, u"Starting an action"},
    {Async::TEXT_STD_EXCEPTION, u"'{0}' has thrown an exception: {1}"},
    {Async::TEXT_UNKNOWN_EXCEPTION, u"'{0}' has thrown an unknown exception."},
    {Async::TEXT_CANCELLED, u"The operation has been cancelled."},
    {Async::TEXT_PENDING_RESULT, u"The operation has not finished yet."},
    {Async::TEXT_SYNCHRONOUS_EXCEPTION, u"A synchronous action has thrown an error."},
    {Async::TEXT_SYNCHRONOUS_STD_EXCEPTION, u"A synchronous action has thrown an exception: {0}"},
    {Async::TEXT_SYNCHRONOUS_UNKNOWN_EXCEPTION, u"A synchronous action has thrown an unknown exception."},

    {Serialization::TEXT_NO_OPEN_OBJECT, u"No object is being written."},
    {Serialization::TEXT_TREE_ABANDONED, u"The object cannot be finished, because an earlier one has failed."},
    {Serialization::TEXT_UNEXPECTED_OPTIONAL_CHILD, u"The optional '{0}' cannot have the member '{1}'."},
    {Serialization::TEXT_UNEXPECTED_POINTER_CHILD, u"The pointer '{0}' cannot have the member '{1}'."},
    {Serialization::TEXT_OBJECT_WITHOUT_UNIT, u"The object '{0}' has ended without any content."},

    {Vosk::TEXT_NO_CONTENT, u"The content provider has succeeded without giving an item."},
    {Vosk::TEXT_ERROR_ITEM_NAME, u"Error"},
    {Vosk::TEXT_NO_MEMORY_FOR_PROVIDER, u"There is not enough memory to create the item provider."},
    {Vosk::Pvx::TEXT_PROTECTOR_UNAVAILABLE, u"The protector of add-on '{0}' is not available."},
    {Vosk::Pvx::TEXT_ITEM_NOT_INCLUDED, u"Item '{0}' cannot be protected for the following reason."},

    {FileManagement::Addon::TEXT_NO_VFS_FOR_PATH, u"No file system serves the path '{0}'."},

    {PvxFileItemProvider::TEXT_NO_SERVICE, u"The host has no service to run the request."},
    {PvxFileItemProvider::TEXT_NO_LISTING, u"The file system gave no listing of the folder."},
    {PvxFileItemProvider::TEXT_LISTING_INTERRUPTED, u"The listing was interrupted and cannot be continued."},
    {PvxFileItemProvider::TEXT_PARENT_TYPE_NOT_SUPPORTED, u"An item of this type cannot have children."},
    {PvxFileItemProvider::TEXT_OPERATION_NOT_SUPPORTED, u"The provider does not support this operation."},
    {PvxFileItemProvider::TEXT_LOCAL_ROOT_NAME, u"Local files"},
});

}  // namespace Host
