# The settings of a build. A publisher changes them with -D; the defaults serve the sample library.

set(TAVELO_LOCAL_SERVICE "http://127.0.0.1:8750")

set(HOST "${TAVELO_LOCAL_SERVICE}" CACHE STRING "Base address of the online service")
set(ENCRYPTION_KEY "tavelo-demo!" CACHE STRING "The 12 ASCII characters that book packages are scrambled with")
set(PORTAL_URL "" CACHE STRING "The publisher's web portal; empty for the front page of HOST")
set(TERMS_OF_USE_URL "" CACHE STRING "The terms of use; empty for /terms on HOST")
set(YOUTUBE_URL "https://www.youtube.com" CACHE STRING "The site whose /watch page shows YouTube marks")
set(CONNECTION_CHECK_SILENCE 10 CACHE STRING "Seconds that the connection check waits for a byte before it finds none")
set(REQUEST_SILENCE 30 CACHE STRING "Seconds that any other request may go without a byte before it fails")
set(MAX_LISTED_BOOKS 5000 CACHE STRING "The most books that a list of the service may hold; a longer one is refused")
set(REQUEST_DEADLINE 60 CACHE STRING "Seconds that a request whose reply is read into memory may take in all")
set(MAX_SERVICE_TEXT 2000 CACHE STRING "The most characters of a title, description or other text of the book list that the reader keeps")

# An address in the environment wins for as long as it is there. Some systems put the machine's name in that variable.
if("$ENV{HOST}" MATCHES "^https?://")
    string(REGEX REPLACE "/+$" "" HOST "$ENV{HOST}")
endif()
# These tell scripts/run whether to start the local service.
file(CONFIGURE OUTPUT hosts.txt CONTENT "@HOST@ @TAVELO_LOCAL_SERVICE@\n" @ONLY)

# In hexadecimal the key passes through command lines and string literals whatever characters it holds.
string(HEX "${ENCRYPTION_KEY}" ENCRYPTION_KEY_HEX)
string(LENGTH "${ENCRYPTION_KEY}" key_length)
if(NOT key_length EQUAL 12 OR NOT ENCRYPTION_KEY_HEX MATCHES "^([0-7][0-9a-f])+$")
    message(FATAL_ERROR "ENCRYPTION_KEY must be exactly 12 ASCII characters.")
endif()

foreach(limit CONNECTION_CHECK_SILENCE REQUEST_SILENCE REQUEST_DEADLINE)
    if(NOT ${limit} MATCHES "^[0-9]+$" OR ${limit} EQUAL 0)
        message(FATAL_ERROR "${limit} must be a whole number of seconds, at least 1.")
    endif()
endforeach()
foreach(count MAX_LISTED_BOOKS MAX_SERVICE_TEXT)
    if(NOT ${count} MATCHES "^[0-9]+$" OR ${count} EQUAL 0)
        message(FATAL_ERROR "${count} must be a whole number, at least 1.")
    endif()
endforeach()

if(NOT PORTAL_URL)
    set(PORTAL_URL "${HOST}/")
endif()
if(NOT TERMS_OF_USE_URL)
    set(TERMS_OF_USE_URL "${HOST}/terms")
endif()
