#include "addon/error_codes.h"
#include "async/error_codes.h"
#include "common/error_codes.h"
#include "host/text_bundle.h"
#include "vfs/error_codes.h"

namespace Host {

constexpr TextBundle ENGLISH_TEXTS({
    {Common::TEXT_EMPTY_LOCATION, u"The location is empty."},
    {Common::TEXT_BAD_URI_SCHEME, u"The location does not start with a valid scheme."},
    {Common::TEXT_BAD_URI_HOST, u"The host of the location is not valid."},
    {Common::TEXT_BAD_URI_PORT, u"The port of the location is too large."},
    {Common::TEXT_BAD_URI_CHARACTER, u"The location holds a character that is not allowed in its place."},
    {Common::TEXT_NOT_HEX_DIGIT, u"A percent sign is not followed by two hexadecimal digits."},

    {Core::TEXT_COMPONENT_NOT_FOUND, u"Component '{0}' is not available."},
    {Core::TEXT_COMPONENT_BAD_CAST, u"Component '{0}' does not offer the interface '{1}'."},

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

    {FileManagement::Addon::TEXT_NO_VFS_FOR_PATH, u"No file system serves the path '{0}'."},
});

}  // namespace Host
