# Code that names an image the image table lacks must not compile, and the compiler must say
# why; the same code with names of the table compiles.
#   cmake -DCXX=<compiler> -DSRC=<src folder> -DWORK=<scratch folder> -P ImgNameCheck.cmake
set(code_good "constexpr auto name = Img(\"Lockers\");\nconstexpr TImageSeries logos{\"CompanyLogo\", 1, 3};")
set(code_misspelt "constexpr auto name = Img(\"Lockerz\");")
set(code_series "constexpr TImageSeries logos{\"CompanyLogo\", 1, 4};")
set(why_misspelt "image_name_is_not_in_the_image_table")
set(why_series "an_image_of_this_series_is_not_in_the_image_table")
foreach(case IN ITEMS good misspelt series)
  set(file ${WORK}/img_name_${case}.cpp)
  file(WRITE ${file} "#include \"engine/ImageTable.h\"\n${code_${case}}\n")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SRC} ${file}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(case MATCHES "^good$")
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "names of the image table do not compile:\n${errors}")
    endif()
  elseif(result EQUAL 0)
    message(FATAL_ERROR "${case}: a name the image table lacks compiles")
  elseif(NOT errors MATCHES "${why_${case}}")
    message(FATAL_ERROR "${case}: the compiler does not say what is wrong:\n${errors}")
  endif()
endforeach()
