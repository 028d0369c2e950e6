// What each region is made of and where its marker stands. Points are [longitude, latitude].

const sand = "#D2C48A";
const olive = "#AAB27E";
const green = "#84A07C";
const khaki = "#BEBA7C";

const names = (text) => text.split(",").map((name) => name.trim());

export const regions = {
  "Great North": {
    anchor: [-108, 59],
    color: green,
    countries: names("Canada, Greenland"),
  },
  "West Coast": {
    anchor: [-113.5, 41],
    color: sand,
    countries: [],
  },
  "East Coast": {
    anchor: [-87, 37],
    color: olive,
    countries: names("United States of America"),
  },
  Mesoamerica: {
    anchor: [-102, 22],
    color: khaki,
    countries: names(`Mexico, Guatemala, Belize, Honduras, El Salvador, Nicaragua, Costa Rica,
      Panama, Cuba, Jamaica, Haiti, Dominican Rep., Puerto Rico, Bahamas`),
  },
  Andes: {
    anchor: [-74.5, 1],
    color: green,
    countries: names("Colombia, Venezuela, Ecuador, Peru, Bolivia, Trinidad and Tobago"),
  },
  Amazonia: {
    anchor: [-51, -10],
    color: olive,
    countries: names("Brazil, Guyana, Suriname"),
  },
  "Southern Cone": {
    anchor: [-65, -34],
    color: sand,
    countries: names("Argentina, Chile, Uruguay, Paraguay, Falkland Is."),
  },
  "Western Europe": {
    anchor: [3, 47],
    color: olive,
    countries: names(`United Kingdom, Ireland, France, Spain, Portugal, Andorra, Monaco, Belgium,
      Netherlands, Luxembourg, Germany, Switzerland, Liechtenstein, Austria, Italy, San Marino,
      Vatican`),
  },
  "Northern Europe": {
    anchor: [14, 62.5],
    color: khaki,
    countries: names("Norway, Sweden, Finland, Denmark, Iceland"),
  },
  "Eastern Europe": {
    anchor: [26, 50],
    color: green,
    countries: names(`Estonia, Latvia, Lithuania, Belarus, Poland, Czechia, Slovakia, Hungary,
      Ukraine, Moldova, Romania, Bulgaria, Slovenia, Croatia, Bosnia and Herz., Serbia,
      Montenegro, Kosovo, Albania, Macedonia, Greece`),
  },
  "North Africa": {
    anchor: [10, 28],
    color: sand,
    countries: names("Morocco, W. Sahara, Algeria, Tunisia, Libya, Egypt"),
  },
  "West Africa": {
    anchor: [-3, 14],
    color: olive,
    countries: names(`Mauritania, Mali, Niger, Senegal, Gambia, Guinea-Bissau, Guinea,
      Sierra Leone, Liberia, Côte d'Ivoire, Burkina Faso, Ghana, Togo, Benin, Nigeria`),
  },
  "Central Africa": {
    anchor: [20, 1],
    color: green,
    countries: names(`Chad, Cameroon, Central African Rep., Eq. Guinea, Gabon, Congo,
      Dem. Rep. Congo`),
  },
  "East Africa": {
    anchor: [38, 7],
    color: olive,
    countries: names(`Sudan, S. Sudan, Eritrea, Djibouti, Ethiopia, Somalia, Somaliland, Kenya,
      Uganda, Rwanda, Burundi, Tanzania`),
  },
  "Southern Africa": {
    anchor: [24, -21],
    color: sand,
    countries: names(`Angola, Zambia, Malawi, Mozambique, Zimbabwe, Namibia, Botswana,
      South Africa, Lesotho, eSwatini, Madagascar`),
  },
  "Gulf Region": {
    anchor: [44, 28],
    color: khaki,
    countries: names(`Turkey, Cyprus, N. Cyprus, Georgia, Armenia, Azerbaijan, Syria, Lebanon,
      Israel, Palestine, Jordan, Iraq, Iran, Kuwait, Saudi Arabia, Qatar, United Arab Emirates,
      Oman, Yemen`),
  },
  "Central Asia": {
    anchor: [66, 46],
    color: sand,
    countries: names("Kazakhstan, Uzbekistan, Turkmenistan, Kyrgyzstan, Tajikistan, Afghanistan"),
  },
  Urals: {
    anchor: [53, 60],
    color: olive,
    countries: [],
  },
  Siberia: {
    anchor: [112, 63],
    color: green,
    countries: names("Russia"),
  },
  "South Asia": {
    anchor: [78, 22],
    color: green,
    countries: names("Pakistan, India, Siachen Glacier, Nepal, Bhutan, Bangladesh, Sri Lanka"),
  },
  "East Asia": {
    anchor: [106, 36],
    color: khaki,
    countries: names("China, Hong Kong, Macao, Taiwan, Mongolia, North Korea, South Korea, Japan"),
  },
  Indochina: {
    anchor: [102, 17],
    color: sand,
    countries: names("Myanmar, Thailand, Laos, Cambodia, Vietnam"),
  },
  "East Indies": {
    anchor: [114, 0],
    color: olive,
    countries: names("Malaysia, Brunei, Indonesia, Timor-Leste, Philippines, Papua New Guinea"),
  },
  Australasia: {
    anchor: [134, -25],
    color: sand,
    countries: names("Australia, New Zealand, New Caledonia"),
  },
};

export const seas = {
  "North Atlantic": [-38, 38],
  "South Atlantic": [-15, -22],
  "Indian Ocean": [75, -12],
  "West Pacific": [150, 20],
  "North Pacific": [-138, 25],
  "South Pacific": [-120, -28],
  "Great Australian Bight": [132, -40],
  Antilles: [-53.5, 17.5],
  "Cape of Good Hope": [11, -33.5],
  Madeira: [-18, 34],
  Ryukyu: [128, 24],
  "Arabian Sea": [63, 12],
  Galapagos: [-90, 5],
  Sargasso: [-66, 28],
  "Saint Paul Rocks": [-29, 1],
};

const box = (west, south, east, north) => [
  [west, south], [east, south], [east, north], [west, north],
];

// Land that lies within an outline passes, in this order, from one region to another, or off the
// map when there is no other.
export const transfers = [
  // The outer Aleutians would reappear at the map's far edge.
  { from: "East Coast", within: box(160, 45, -169.01, 70) },
  { from: "East Coast", to: "Great North", within: box(-168.99, 51, -125, 75) },
  {
    from: "East Coast",
    to: "West Coast",
    within: [
      [-168, 15], [-108, 15], [-106.6, 32], [-103, 32], [-103, 37], [-102, 37], [-102, 41],
      [-104, 41], [-104, 50], [-168, 50],
    ],
  },
  { from: "Western Europe", to: "Amazonia", within: box(-56, 0, -50, 8) },
  { from: "Siberia", to: "Eastern Europe", within: box(19, 54, 23.5, 56) },
  { from: "Siberia", to: "Eastern Europe", within: box(32, 44, 36.65, 46.4) },
  {
    from: "Siberia",
    to: "Urals",
    within: [
      [20, 40], [77, 40], [76.5, 54], [75.2, 56.2], [76, 58.4], [78.6, 60.6], [83, 61], [85.6, 61.6],
      [84.4, 62.8], [85.8, 64.6], [83.4, 66.2], [82.2, 67.6], [82.4, 69], [79.4, 69.8], [80.4, 70.8],
      [79.6, 72.6], [76, 83], [20, 83],
    ],
  },
];
